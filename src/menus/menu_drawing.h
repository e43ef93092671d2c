// Drawing a menu: its frame, its title and its items with the current one highlighted.
#pragma once

namespace zt {

class TextScreen;
enum class FrameStyle;
struct Ui;
struct MenuHeader;
struct Menu;

// The frame from (MenuRow, MenuColumn) to (MenuRow + MenuHeight, MenuColumn + MenuWidth),
// in the current colours; the inside is not touched.
void DrawMenuBox(TextScreen& screen, FrameStyle style, const MenuHeader& header);
// The title over the top edge, then every item; leaves the colours at 7 on 0.
void DrawMenuItems(const Ui& ui, const Menu& menu);

}  // namespace zt

// Drawing a menu: its frame, its title and its items with the current one highlighted.
#pragma once

namespace zt {

struct Program;
struct MenuHeader;
struct Menu;

// The frame from (MenuRow, MenuColumn) to (MenuRow + MenuHeight, MenuColumn + MenuWidth),
// in the current colours; the inside is not touched.
void DrawMenuBox(Program& program, const MenuHeader& header);
// The title over the top edge, then every item; leaves the colours at 7 on 0.
void DrawMenuItems(Program& program, const Menu& menu);

}  // namespace zt

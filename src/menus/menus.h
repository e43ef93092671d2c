// The six menus by command code (00 TOP MENU, 10 File, 20 Screen, 30 Clone, 33 Port, 40 Print).
#pragma once

namespace zt {

struct Program;
struct Menu;

bool IsMenuCode(int code);
// Loads the six menu tables in start-up order and sets their current items.
void LoadMenus(Program& program);
// One step of the menu engine on that menu; true when no key bindings are left pending.
bool RunMenu(Program& program, int code);
// Draws that menu's frame and items.
void DrawMenu(Program& program, int code);
// The menu's current item (0: none).
int CurrentItem(const Program& program, int code);

// The menu of a command code, or nullptr for a code that names no menu.
Menu* FindMenu(Program& program, int code);
const Menu* FindMenu(const Program& program, int code);

}  // namespace zt

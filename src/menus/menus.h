// The six menus by command code (00 TOP MENU, 10 File, 20 Screen, 30 Clone, 33 Port, 40 Print).
#pragma once

namespace zt {

class SerialPorts;
struct Menu;
struct MenuState;
struct Ui;

bool IsMenuCode(int code);
// Loads the six menu tables in start-up order and sets their current items.
void LoadMenus(MenuState& menus);
// One step of the menu engine on that menu; true when no key bindings are left pending.
bool RunMenu(const Ui& ui, MenuState& menus, const SerialPorts& ports, int code);
// Draws that menu's frame and items.
void DrawMenu(const Ui& ui, const MenuState& menus, int code);
// The menu's current item (0: none).
int CurrentItem(const MenuState& menus, int code);

// The menu of a command code, or nullptr for a code that names no menu.
Menu* FindMenu(MenuState& menus, int code);
const Menu* FindMenu(const MenuState& menus, int code);

}  // namespace zt

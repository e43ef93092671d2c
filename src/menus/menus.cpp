// TEMPORARY stand-in; the menu engine replaces it.
#include "menus/menus.h"

namespace zt {

bool IsMenuCode(int code) { return code == 0 || code == 10 || code == 20 || code == 30 || code == 33 || code == 40; }
void LoadMenus(Program&) {}
bool RunMenu(Program&, int) { return true; }
void DrawMenu(Program&, int) {}
int CurrentItem(const Program&, int) { return 0; }

}  // namespace zt

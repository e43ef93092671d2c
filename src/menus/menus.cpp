#include "menus/menus.h"

#include "core/program.h"
#include "menus/menu_drawing.h"
#include "menus/menu_engine.h"

namespace zt {

namespace {
int MenuIndex(int code) {
  for (std::size_t i = 0; i < kMenuCodes.size(); ++i) {
    if (kMenuCodes[i] == code) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

bool IsMenuCode(int code) { return MenuIndex(code) >= 0; }

Menu* FindMenu(Program& program, int code) {
  const int index = MenuIndex(code);
  return index < 0 ? nullptr : &program.menus.menus[static_cast<std::size_t>(index)];
}

const Menu* FindMenu(const Program& program, int code) {
  const int index = MenuIndex(code);
  return index < 0 ? nullptr : &program.menus.menus[static_cast<std::size_t>(index)];
}

bool RunMenu(Program& program, int code) {
  Menu* menu = FindMenu(program, code);
  if (menu == nullptr) return true;
  return RunMenu(program, *menu);
}

void DrawMenu(Program& program, int code) {
  const Menu* menu = FindMenu(program, code);
  if (menu == nullptr) return;
  program.screen.SetColours(7, 0);
  DrawMenuBox(program, menu->header);
  DrawMenuItems(program, *menu);
}

int CurrentItem(const Program& program, int code) {
  const Menu* menu = FindMenu(program, code);
  return menu == nullptr ? 0 : menu->header.current_item;
}

}  // namespace zt

#include "menus/menus.h"

#include "core/settings.h"
#include "core/text_screen.h"
#include "menus/menu_drawing.h"
#include "menus/menu_engine.h"
#include "menus/menu_state.h"
#include "widgets/boxes.h"
#include "widgets/ui.h"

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

Menu* FindMenu(MenuState& menus, int code) {
  const int index = MenuIndex(code);
  return index < 0 ? nullptr : &menus.menus[static_cast<std::size_t>(index)];
}

const Menu* FindMenu(const MenuState& menus, int code) {
  const int index = MenuIndex(code);
  return index < 0 ? nullptr : &menus.menus[static_cast<std::size_t>(index)];
}

bool RunMenu(const Ui& ui, MenuState& menus, const SerialPorts& ports, int code) {
  Menu* menu = FindMenu(menus, code);
  if (menu == nullptr) return true;
  return RunMenu(ui, menus, ports, *menu);
}

void DrawMenu(const Ui& ui, const MenuState& menus, int code) {
  const Menu* menu = FindMenu(menus, code);
  if (menu == nullptr) return;
  ui.screen.SetColours(7, 0);
  DrawMenuBox(ui.screen, FrameStyleFor(ui.settings), menu->header);
  DrawMenuItems(ui, *menu);
}

int CurrentItem(const MenuState& menus, int code) {
  const Menu* menu = FindMenu(menus, code);
  return menu == nullptr ? 0 : menu->header.current_item;
}

}  // namespace zt

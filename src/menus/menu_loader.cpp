#include "menus/menu_loader.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "menus/menu_bindings.h"
#include "menus/menu_state.h"
#include "menus/menus.h"

namespace zt {

namespace {
// The bar's items stand in slots of this many columns, the first one two columns in.
constexpr int kBarSlot = 10;
constexpr int kBarFirstColumn = 2;

bool SameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Where the hot-key letter stands in the shown label: its first occurrence in either case.
int HotKeyOffset(const data::MenuItemRow& row, int width) {
  if (row.hot_key == ' ') return 0;
  const std::string_view shown = row.label.substr(0, static_cast<std::size_t>(width));
  const auto at = std::find_if(shown.begin(), shown.end(), [&](char c) { return SameLetter(c, row.hot_key); });
  if (at == shown.end()) {
    throw std::logic_error("menu item \"" + std::string(row.label) + "\" does not show its hot key");
  }
  return static_cast<int>(at - shown.begin());
}

int ShownWidth(const data::MenuItemRow& row) { return row.shown > 0 ? row.shown : static_cast<int>(row.label.size()); }

// Bar items side by side, one slot each; the frame is as wide as the slots and one row high
// inside.
void PlaceBar(Menu& menu, const data::MenuTable& table) {
  for (std::size_t i = 0; i < table.items.size(); ++i) {
    MenuItem& item = menu.items[i];
    item.item_width = ShownWidth(table.items[i]);
    item.item_row = 1;
    item.item_column = kBarFirstColumn + kBarSlot * static_cast<int>(i);
  }
  menu.header.menu_width = kBarSlot * static_cast<int>(table.items.size());
  menu.header.menu_height = 2;
}

// Items one under another, all as wide as the widest, filling the frame's inside.
void PlaceColumn(Menu& menu, const data::MenuTable& table) {
  int width = 0;
  for (const data::MenuItemRow& row : table.items) width = std::max(width, ShownWidth(row));
  for (std::size_t i = 0; i < table.items.size(); ++i) {
    MenuItem& item = menu.items[i];
    item.item_width = width;
    item.item_row = static_cast<int>(i) + 1;
    item.item_column = 1;
  }
  menu.header.menu_width = width + 1;
  menu.header.menu_height = static_cast<int>(table.items.size()) + 1;
}
}  // namespace

Menu LoadMenu(const data::MenuTable& table) {
  Menu menu;
  MenuHeader& header = menu.header;
  header.menu_row = table.row;
  header.menu_column = table.column;
  header.menu_title = table.title.substr(0, 30);
  header.item_count = static_cast<int>(table.items.size());
  header.current_item = 0;
  header.bindings = MenuBindings(table);

  menu.items.resize(table.items.size());
  if (table.kind == data::MenuKind::Bar) {
    PlaceBar(menu, table);
  } else {
    PlaceColumn(menu, table);
  }
  for (std::size_t i = 0; i < table.items.size(); ++i) {
    const data::MenuItemRow& row = table.items[i];
    MenuItem& item = menu.items[i];
    item.label = row.label.substr(0, 32);
    item.hot_key = row.hot_key;
    item.hot_key_offset = HotKeyOffset(row, item.item_width);
  }
  return menu;
}

void LoadMenus(MenuState& menus) {
  const auto tables = data::MenuTables();
  if (tables.size() != kMenuCodes.size()) throw std::logic_error("the menu tables are not the six menus");
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (tables[i].code != kMenuCodes[i]) throw std::logic_error("menu table out of load order");
    menus.menus[i] = LoadMenu(tables[i]);
  }
  menus.action_queue.clear();
  for (int code : {0, 20, 33}) {
    if (Menu* menu = FindMenu(menus, code)) menu->header.current_item = 1;
  }
}

}  // namespace zt

// Built-in menu tables: each menu is its place on the screen, its kind and its items. The
// menus layer computes from them the item positions, the frame's size, the hot-key letters
// and the key bindings, so a new item is one more row here.
#pragma once

#include <span>
#include <string_view>

namespace zt::data {

// How a menu's keys move through it.
enum class MenuKind {
  Bar,       // items side by side; Left and Right wrap around; Down and Enter open the item
  PullDown,  // items one under another; Up stops at none, Down at the last item; Left and Right
             // close it and open the neighbouring pull-down of the bar
  Choice,    // items one under another; Up moves on and Down back, both wrapping around; every
             // item closes it
  Screen,    // a pull-down a screen opens, with no bar above it: Left and Right do nothing
};

// What picking an item does with the menu path.
enum class MenuPick {
  Call,   // appends `code`: opens a submenu or starts an action
  Jump,   // the path becomes `code` alone: goes to a screen, every menu closes
  Close,  // closes the menu, the item staying current
};

struct MenuItemRow {
  std::string_view label;  // the item's text (at most 32 characters)
  char hot_key;            // upper case or digit; its first letter in the label, either case, is lit
  MenuPick pick;
  int code = 0;   // the command code Call and Jump put on the path
  int shown = 0;  // label characters shown, for a bar item that shows fewer than all; 0: all
};

struct MenuTable {
  int code;                // the command code the menu answers to
  std::string_view title;  // over the frame's top edge; empty for none
  MenuKind kind;
  int row, column;  // the frame's top-left corner
  int help_topic;   // the help texts' topic of the menu and its items
  std::span<const MenuItemRow> items;
};

// The seven menus in load order: TOP MENU, File, Screen, Clone, Print, Port, Channel.
std::span<const MenuTable> MenuTables();

}  // namespace zt::data

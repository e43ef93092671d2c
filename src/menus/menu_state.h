// Program-wide state of the menus: the six menus built from their tables with their current
// items, the tokens still to be worked off and the path the return action falls back to.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_codes.h"
#include "core/menu_path.h"

namespace zt {

struct MenuHeader {
  int menu_row = 0;  // top-left corner of the frame
  int menu_column = 0;
  std::string_view menu_title;  // at most 30 characters; printed over the top edge
  int item_count = 0;
  int menu_width = 0;                 // right edge at menu_column + menu_width
  int menu_height = 0;                // bottom edge at menu_row + menu_height
  int current_item = 0;               // number of the highlighted item; 0: none
  std::vector<std::string> bindings;  // "key:token:token..." rows, the first match counts
};

struct MenuItem {
  std::string_view label;  // at most 32 characters
  char hot_key = ' ';      // blank: none
  int hot_key_offset = 0;  // position of the hot-key letter in the shown label, from 0
  int item_width = 0;      // label characters shown
  int item_row = 0;        // screen row menu_row + item_row
  int item_column = 0;     // screen column menu_column + item_column
};

// A menu in memory: its header and its items in table order. The bindings, their actions and
// current_item number the items from 1, so item number n is items[n - 1].
struct Menu {
  MenuHeader header;
  std::vector<MenuItem> items;
};

// The six menus in load order, with the command code each one answers to.
inline constexpr std::array<int, 6> kMenuCodes{0, 10, 20, 30, 40, 33};

struct MenuState {
  std::array<Menu, 6> menus;  // in the order of kMenuCodes
  std::string action_queue;   // tokens still to be worked off, each ending with ":"
  MenuPath path;              // where the user is: the screen underneath, then the menus opened on it
  MenuPath home_path{code::kHome};
};

}  // namespace zt

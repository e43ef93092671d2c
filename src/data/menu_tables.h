// Built-in menu tables: the six menus as one sequence of values, menu after menu in load order
// (TOP MENU, File, Screen, Clone, Print, Port). Each menu is:
//   header     MenuRow, MenuColumn, MenuTitle, ItemCount, MenuWidth, MenuHeight
//   ItemCount item rows, each  Label, HotKey, HotKeyOffset, ItemWidth, ItemRow, ItemColumn
//   binding rows, one text each ("key:token:token..."), ended by an empty text
#pragma once

#include <span>
#include <string_view>

namespace zt::data {

struct MenuValue {
  enum class Kind { Integer, Text };
  constexpr MenuValue(int value) : kind(Kind::Integer), integer(value) {}
  constexpr MenuValue(const char* value) : kind(Kind::Text), text(value) {}
  Kind kind;
  int integer = 0;
  std::string_view text;
};

std::span<const MenuValue> MenuTableValues();

}  // namespace zt::data

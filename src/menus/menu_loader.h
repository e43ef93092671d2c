// Reading menus from their built-in tables.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/menu_state.h"
#include "data/menu_tables.h"

namespace zt {

// Walks a sequence of menu-table values; each LoadMenu call takes the next menu from it.
// A value of the wrong kind or a sequence that ends inside a menu is a defect of the table
// and throws std::logic_error.
class MenuTableReader {
 public:
  explicit MenuTableReader(std::span<const data::MenuValue> values) : values_(values) {}
  int Integer();
  std::string_view Text();  // a text of the table, which outlives every menu read from it
  bool AtEnd() const { return position_ >= values_.size(); }

 private:
  const data::MenuValue& Next(data::MenuValue::Kind kind);
  std::span<const data::MenuValue> values_;
  std::size_t position_ = 0;
};

// Reads the next menu: header, ItemCount items, bindings. The current item is 0 afterwards.
void LoadMenu(MenuTableReader& reader, Menu& menu);

}  // namespace zt

#include "menus/menu_loader.h"

#include <stdexcept>

#include "core/program.h"
#include "menus/menus.h"

namespace zt {

const data::MenuValue& MenuTableReader::Next(data::MenuValue::Kind kind) {
  if (AtEnd()) throw std::logic_error("menu table ends inside a menu");
  const data::MenuValue& value = values_[position_];
  if (value.kind != kind) throw std::logic_error("menu table value of the wrong kind at " + std::to_string(position_));
  ++position_;
  return value;
}

int MenuTableReader::Integer() { return Next(data::MenuValue::Kind::Integer).integer; }

std::string_view MenuTableReader::Text() { return Next(data::MenuValue::Kind::Text).text; }

void LoadMenu(MenuTableReader& reader, Menu& menu) {
  MenuHeader& header = menu.header;
  header.menu_row = reader.Integer();
  header.menu_column = reader.Integer();
  header.menu_title = reader.Text().substr(0, 30);
  header.item_count = reader.Integer();
  header.menu_width = reader.Integer();
  header.menu_height = reader.Integer();
  header.current_item = 0;
  if (header.item_count < 0) header.item_count = 0;

  menu.items.assign(static_cast<std::size_t>(header.item_count), MenuItem{});
  for (MenuItem& item : menu.items) {
    item.label = reader.Text().substr(0, 32);
    const std::string_view hot_key = reader.Text();
    item.hot_key = hot_key.empty() ? ' ' : hot_key.front();
    item.hot_key_offset = reader.Integer();
    item.item_width = reader.Integer();
    item.item_row = reader.Integer();
    item.item_column = reader.Integer();
  }

  header.bindings.clear();
  for (std::string_view row = reader.Text(); !row.empty(); row = reader.Text()) header.bindings.push_back(row);
}

void LoadMenus(Program& program) {
  MenuTableReader reader(data::MenuTableValues());
  for (Menu& menu : program.menus.menus) LoadMenu(reader, menu);
  program.menus.action_queue.clear();
  for (int code : {0, 20, 33}) {
    if (Menu* menu = FindMenu(program, code)) menu->header.current_item = 1;
  }
}

}  // namespace zt

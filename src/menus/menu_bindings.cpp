#include "menus/menu_bindings.h"

#include <cstddef>

#include "core/text.h"

namespace zt {

namespace {
using data::MenuKind;
using data::MenuPick;

// The token that carries out picking an item.
std::string PickToken(const data::MenuItemRow& item) {
  switch (item.pick) {
    case MenuPick::Call:
      return "c" + TwoDigits(item.code);
    case MenuPick::Jump:
      return "j" + TwoDigits(item.code);
    case MenuPick::Close:
      return "r";
  }
  return "";
}

// The rows of the arrows, Esc, Enter and F1. "n LL WW" and "b LL WW" move on and back and
// fall to WW past LL, so the counts here decide whether a menu stops or wraps at its ends.
std::vector<std::string> KeyRows(const data::MenuTable& table) {
  const std::string last = TwoDigits(static_cast<int>(table.items.size()));
  const std::string topic = "^H:h" + TwoDigits(table.help_topic);
  switch (table.kind) {
    case MenuKind::Bar:
      return {"^D:Gp", "^R:n" + last + "01", "^L:b01" + last, "^Q:r", "^E:Gp", "^H:Hp"};
    case MenuKind::PullDown:
      // Left and Right close the pull-down and hand the key to the bar, which opens its neighbour.
      return {"^U:b0000", "^D:n" + last + last, "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", topic};
    case MenuKind::Screen:
      return {"^U:b0000", "^D:n" + last + last, "^Q:r", "^E:Gp", topic};
    case MenuKind::Choice:
      return {"^U:n" + last + "01", "^D:b01" + last, "^E:Gp", "^Q:r", topic};
  }
  return {};
}
}  // namespace

std::vector<std::string> MenuBindings(const data::MenuTable& table) {
  std::vector<std::string> rows = KeyRows(table);
  // Enter with no item current closes a bar or a pull-down; a choice always has one.
  if (table.kind != MenuKind::Choice) rows.push_back("G00:r");
  for (std::size_t i = 0; i < table.items.size(); ++i) {
    rows.push_back("G" + TwoDigits(static_cast<int>(i) + 1) + ":" + PickToken(table.items[i]));
  }
  // F1 on the bar asks for the highlighted item's help; numbers under 10 name the bar's items.
  if (table.kind == MenuKind::Bar) {
    for (std::size_t i = 0; i <= table.items.size(); ++i) {
      const std::string item = TwoDigits(static_cast<int>(i));
      rows.push_back("H" + item + ":h" + item);
    }
  }
  for (std::size_t i = 0; i < table.items.size(); ++i) {
    const char hot_key = table.items[i].hot_key;
    if (hot_key == ' ') continue;
    rows.push_back(std::string(1, hot_key) + ":m" + TwoDigits(static_cast<int>(i) + 1) + ":^E");
  }
  return rows;
}

}  // namespace zt

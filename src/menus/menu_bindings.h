// The key bindings of a menu, computed from its kind and items: the arrows, Enter, Esc and F1
// by kind, a pick row ("G" and the item's number) and a hot-key row for every item.
#pragma once

#include <string>
#include <vector>

#include "data/menu_tables.h"

namespace zt {

// The "key:token:token..." rows the engine looks keys up in, in the order it searches them.
std::vector<std::string> MenuBindings(const data::MenuTable& table);

}  // namespace zt

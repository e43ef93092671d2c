// Building menus from their built-in tables.
#pragma once

#include "data/menu_tables.h"
#include "menus/menu_state.h"

namespace zt {

// The menu of a table: its items placed and sized by the menu's kind, the frame around them,
// the hot-key letters found in the labels and the bindings. The current item is 0.
// A hot key that its label does not show is a defect of the table and throws std::logic_error.
Menu LoadMenu(const data::MenuTable& table);

}  // namespace zt

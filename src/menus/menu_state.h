// Program-wide state of the menus (menu tables, current items, action queue).
#pragma once

namespace zt {

struct MenuState {};

}  // namespace zt

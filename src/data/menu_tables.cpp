#include "data/menu_tables.h"

namespace zt::data {

namespace {
using enum MenuPick;

// Command codes: 10 File, 11 Load, 12 Save, 15 Compare, 13 Dos, 14 Quit, 20 Screen, 30 Clone,
// 31 PC -> TR, 32 PC <- TR, 33 Port, 34 Compare with the radio, 40 Print, 41 Print current,
// 61 to 66 the screens.
// clang-format off

// File, Clone and Print show seven of their eight characters on the bar, Screen all eight.
constexpr MenuItemRow kTopMenuItems[] = {
    {" File   ", 'F', Call, 10, 7},
    {" Screen ", 'S', Call, 20},
    {" Clone  ", 'C', Call, 30, 7},
    {" Print  ", 'P', Call, 40, 7},
};

constexpr MenuItemRow kFileItems[] = {
    {" Load  ", 'L', Call, 11},
    {" Save  ", 'S', Call, 12},
    {" Compare", 'C', Call, 15},
    {" Dos   ", 'D', Call, 13},
    {" Quit  ", 'Q', Call, 14},
};

constexpr MenuItemRow kScreenItems[] = {
    {" Common     ", 'C', Jump, 61},
    {" User    ch ", 'U', Jump, 62},
    {" ITUsimp ch ", 'I', Jump, 63},
    {" Freq. range", 'F', Jump, 64},
    {" Mode       ", 'M', Jump, 65},
    {" Info.      ", 'N', Jump, 66},
};

constexpr MenuItemRow kCloneItems[] = {
    {" PC -> TR  ", 'P', Call, 31},
    {" PC <- TR  ", 'T', Call, 32},
    {" RS-232C   ", 'R', Call, 33},
    {" Compare   ", 'M', Call, 34},
};

constexpr MenuItemRow kPrintItems[] = {
    {" Current ", 'C', Call, 41},
};

// The highlighted port is the port in use; picking one only closes the menu.
constexpr MenuItemRow kPortItems[] = {
    {" Port #1 ", '1', Close},
    {" Port #2 ", '2', Close},
};

constexpr MenuTable kMenuTables[] = {
//   code title       kind               row col help  items
    {0,  "TOP MENU", MenuKind::Bar,      1,  2,     0,  kTopMenuItems},
    {10, "",         MenuKind::PullDown, 3,  2,     10, kFileItems},
    {20, "",         MenuKind::PullDown, 3,  12,    20, kScreenItems},
    {30, "",         MenuKind::PullDown, 3,  21,    30, kCloneItems},
    {40, "",         MenuKind::PullDown, 3,  31,    40, kPrintItems},
    {33, "",         MenuKind::Choice,   5,  33,    33, kPortItems},
};
// clang-format on
}  // namespace

std::span<const MenuTable> MenuTables() { return kMenuTables; }

}  // namespace zt::data

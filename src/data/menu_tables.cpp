#include "data/menu_tables.h"

namespace zt::data {

namespace {
using enum MenuPick;

// Command codes: 10 File, 11 Load, 12 Save, 15 Compare, 13 Dos, 14 Quit, 20 Screen, 30 Clone,
// 31 PC -> TR, 32 PC <- TR, 33 Port, 34 Compare with the radio, 40 Print, 41 Print current,
// 61 to 66 the screens, 70 Channel with its items 71 to 82.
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

// The Channel menu that F2 opens on the User ch screen: operations on the marked channels, or
// on the cursor's channel when none is marked.
constexpr MenuItemRow kChannelItems[] = {
    {" Go to ch        ", 'G', Call, 71},
    {" Find            ", 'F', Call, 72},
    {" Insert          ", 'I', Call, 73},
    {" Delete          ", 'D', Call, 74},
    {" Copy            ", 'C', Call, 75},
    {" Paste           ", 'P', Call, 76},
    {" Move up         ", 'U', Call, 77},
    {" Move down       ", 'W', Call, 78},
    {" Sort by Rx freq ", 'S', Call, 79},
    {" Sort by comment ", 'O', Call, 80},
    {" Set mode        ", 'M', Call, 81},
    {" Clear           ", 'L', Call, 82},
};

constexpr MenuTable kMenuTables[] = {
//   code title       kind               row col help  items
    {0,  "TOP MENU", MenuKind::Bar,      1,  2,     0,  kTopMenuItems},
    {10, "",         MenuKind::PullDown, 3,  2,     10, kFileItems},
    {20, "",         MenuKind::PullDown, 3,  12,    20, kScreenItems},
    {30, "",         MenuKind::PullDown, 3,  21,    30, kCloneItems},
    {40, "",         MenuKind::PullDown, 3,  31,    40, kPrintItems},
    {33, "",         MenuKind::Choice,   5,  33,    33, kPortItems},
    {70, "Channel",  MenuKind::Screen,   3,  2,     70, kChannelItems},
};
// clang-format on
}  // namespace

std::span<const MenuTable> MenuTables() { return kMenuTables; }

}  // namespace zt::data

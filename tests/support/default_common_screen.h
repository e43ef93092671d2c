// The Common screen of the default image as the editor first shows it: the menu line, the
// form with its first field highlighted (h) and no cursor, blank rows down to the message line.
#pragma once

#include <string>
#include <string_view>

namespace zt::testing {

// Rows 1 to 24, in the notation of support/screen_expect.h, with its legend.
std::string_view DefaultCommonScreen();
inline constexpr std::string_view kDefaultCommonLegend = "{h:0 on 7} {^:hidden}";

// Rows `first` to `last` (from 1) of it.
std::string DefaultCommonRows(int first, int last);

}  // namespace zt::testing

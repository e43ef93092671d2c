// What a terminal too small for the screens shows instead of them.
#pragma once

#include <string>
#include <vector>

namespace zt {

// True when a terminal of this size cannot show the screens (under 80 x 20).
bool TerminalTooSmall(int columns, int rows);

// The notice naming the minimum and the terminal's size, broken at blanks into lines of at
// most `columns` characters (a longer word is cut) and no more than `rows` lines.
std::vector<std::string> SizeNoticeLines(int columns, int rows);

}  // namespace zt

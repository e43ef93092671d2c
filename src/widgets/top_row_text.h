// A short text laid over row 1 for a while (a notice, the "[modified]" mark): drawn only over
// blanks, in the normal colours, and taken away by giving its cells back what they held.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/text_screen.h"

namespace zt {

// Prints `text` on row 1 from `column` in 7 on 0, the cursor and colours left as they were,
// when nothing but blanks stands there; returns the cells it covered, or nothing (and prints
// nothing) when something else stands there.
std::optional<std::vector<Cell>> PrintOverBlanks(TextScreen& screen, int column, std::string_view text);
// Gives the cells `text` covered from `column` back what they held (`under`), where that text
// still stands as it was printed.
void RestoreUnder(TextScreen& screen, int column, std::string_view text, const std::vector<Cell>& under);

}  // namespace zt

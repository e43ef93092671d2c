// Reads what the help window shows: its text lines joined by blanks, or "" with no window.
#pragma once

#include <string>
#include <vector>

#include "core/text.h"
#include "core/text_screen.h"

namespace zt::testing {

inline std::string HelpWindowText(const TextScreen& screen) {
  for (int row = 1; row <= screen.Rows(); ++row) {
    const std::size_t title = screen.RowText(row).find(" Help ");
    if (title == std::string::npos) continue;
    const int left = static_cast<int>(title) - 1;  // the frame corner
    std::string text;
    for (int r = row + 1; r < screen.Rows(); ++r) {
      const std::string line = screen.TextAt(r, left + 2, 68);
      if (static_cast<unsigned char>(screen.CharAt(r, left)) != 179 && screen.CharAt(r, left) != '|') break;
      const std::string trimmed = Trim(line);
      if (!trimmed.empty()) text += (text.empty() ? "" : " ") + trimmed;
    }
    return text;
  }
  return "";
}

inline std::vector<Cell> AllCells(const TextScreen& screen) {
  std::vector<Cell> cells;
  for (int row = 1; row <= screen.Rows(); ++row) {
    for (int column = 1; column <= screen.Columns(); ++column) cells.push_back(screen.CellAt(row, column));
  }
  return cells;
}

}  // namespace zt::testing

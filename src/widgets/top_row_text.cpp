#include "widgets/top_row_text.h"

#include <string>

namespace zt {

std::optional<std::vector<Cell>> PrintOverBlanks(TextScreen& screen, int column, std::string_view text) {
  const int length = static_cast<int>(text.size());
  for (int c = column; c < column + length; ++c) {
    if (screen.CharAt(1, c) != ' ') return std::nullopt;
  }
  std::vector<Cell> under;
  for (int c = column; c < column + length; ++c) under.push_back(screen.CellAt(1, c));
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const int saved_foreground = screen.Foreground();
  const int saved_background = screen.Background();
  screen.SetColours(7, 0);
  screen.PrintAt(1, column, std::string(text));
  screen.SetColours(saved_foreground, saved_background);
  screen.Locate(saved_row, saved_column);
  return under;
}

void RestoreUnder(TextScreen& screen, int column, std::string_view text, const std::vector<Cell>& under) {
  for (std::size_t i = 0; i < under.size() && i < text.size(); ++i) {
    const int at = column + static_cast<int>(i);
    const Cell shown = screen.CellAt(1, at);
    if (shown.ch == static_cast<unsigned char>(text[i]) && shown.attr == 0x07) screen.PutCell(1, at, under[i]);
  }
}

}  // namespace zt

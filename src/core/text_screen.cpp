#include "core/text_screen.h"

#include <algorithm>

namespace zt {

TextScreen::TextScreen(int columns, int rows) { Resize(columns, rows); }

void TextScreen::Resize(int columns, int rows) {
  columns_ = std::max(columns, 1);
  rows_ = std::max(rows, 1);
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_),
                Cell{' ', CurrentAttribute(), false});
  Clear();
}

void TextScreen::SetColours(int foreground, int background) {
  foreground_ = std::clamp(foreground, 0, 31);
  background_ = std::clamp(background, 0, 15);
}

std::uint8_t TextScreen::CurrentAttribute() const {
  int attr = (foreground_ & 15) | ((background_ & 15) << 4);
  if (foreground_ >= 16) attr |= 0x80;
  return static_cast<std::uint8_t>(attr);
}

void TextScreen::Locate(int row, int column) {
  cursor_row_ = row;
  cursor_column_ = column;
  ++version_;
}

bool TextScreen::Inside(int row, int column) const {
  return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
}

void TextScreen::Print(std::string_view text) {
  const Cell cell{' ', CurrentAttribute(), foreground_ >= 16};
  for (char c : text) {
    if (Inside(cursor_row_, cursor_column_)) {
      Cell& target = cells_[static_cast<std::size_t>((cursor_row_ - 1) * columns_ + (cursor_column_ - 1))];
      target = cell;
      target.ch = static_cast<std::uint8_t>(c);
    }
    ++cursor_column_;
  }
  ++version_;
}

void TextScreen::PutCell(int row, int column, const Cell& cell) {
  if (!Inside(row, column)) return;
  cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))] = cell;
  ++version_;
}

void TextScreen::PrintAt(int row, int column, std::string_view text) {
  Locate(row, column);
  Print(text);
}

void TextScreen::Clear() {
  const Cell blank{' ', CurrentAttribute(), foreground_ >= 16};
  std::fill(cells_.begin(), cells_.end(), blank);
  cursor_row_ = 1;
  cursor_column_ = 1;
  ++version_;
}

Cell TextScreen::CellAt(int row, int column) const {
  if (!Inside(row, column)) return Cell{};
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

std::string TextScreen::TextAt(int row, int column, int length) const {
  std::string out;
  for (int c = column; c < column + length && c <= columns_; ++c) out.push_back(static_cast<char>(CharAt(row, c)));
  return out;
}

}  // namespace zt

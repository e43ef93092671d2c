// The text screen as a buffer of cells that the program draws into and reads back.
// Each cell holds a CP437 character code and a DOS colour attribute byte
// (foreground in the low nibble, background in the high nibble). A renderer copies
// the buffer to the real terminal; tests read it directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

enum class CursorShape { Hidden, Underline, Block };

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool blink = false;  // foreground of 16 or more: shown blinking
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  TextScreen(int columns = 80, int rows = 25);

  // Sets the size and leaves a cleared screen of that size, cursor at (1, 1).
  void Resize(int columns, int rows);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  // Current drawing colours. A foreground of 16 or more means the same colour blinking.
  void SetColours(int foreground, int background);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  std::uint8_t CurrentAttribute() const;

  // Text cursor: rows and columns count from 1.
  void Locate(int row, int column);
  int CursorRow() const { return cursor_row_; }
  int CursorColumn() const { return cursor_column_; }
  void SetCursorShape(CursorShape shape) {
    if (shape_ != shape) ++version_;
    shape_ = shape;
  }
  CursorShape Shape() const { return shape_; }

  // Writes CP437 bytes at the cursor in the current colours and moves the cursor past them.
  // Cells outside the screen are not written (no wrapping, no scrolling).
  void Print(std::string_view text);
  void PrintAt(int row, int column, std::string_view text);
  // Puts back a cell read with CellAt, character, colours and blink; the cursor stays.
  void PutCell(int row, int column, const Cell& cell);
  // Fills the whole screen with spaces in the current colours; cursor to (1, 1).
  void Clear();

  // Read-back: a cell outside the screen reads as a space in 7 on 0, and Inside() tells.
  bool Inside(int row, int column) const;
  Cell CellAt(int row, int column) const;
  std::uint8_t CharAt(int row, int column) const { return CellAt(row, column).ch; }
  std::uint8_t AttrAt(int row, int column) const { return CellAt(row, column).attr; }
  // The characters of a row from a column on, `length` cells (cut at the right edge).
  std::string TextAt(int row, int column, int length) const;
  std::string RowText(int row) const { return TextAt(row, 1, columns_); }

  // Change tracking for renderers: a counter that grows with every change of a cell, the
  // cursor (position or shape) or the size.
  std::uint64_t Version() const { return version_; }

 private:
  int columns_ = 80;
  int rows_ = 25;
  std::vector<Cell> cells_;
  int foreground_ = 7;
  int background_ = 0;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  CursorShape shape_ = CursorShape::Hidden;
  std::uint64_t version_ = 0;
};

}  // namespace zt

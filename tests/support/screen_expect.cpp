/*
 * Compares a block of a text screen with an expectation written in a small notation, and writes
 * the screen back in that notation when they differ. Both sides meet as a Grid of Look values:
 * FromScreen fills one from the screen, ParseRow builds the other from text row by row, and Render
 * turns either into text. The Legend is parsed first because rows and rendering look up their
 * markers in it. Screen positions count from 1 and are held in an Area, while grid positions count
 * from 0 and are held in a Spot, so messages add area.top and area.left back.
 */
#include "support/screen_expect.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace zt::testing {
namespace {

// Foreground 7 on background 0. It is the default of Colours, so it decides what text outside
// braces means when read and which cells are written without braces.
constexpr std::uint8_t kUsualAttribute = 0x07;

// The colours of a cell: its attribute byte and whether it blinks.
struct Colours {
  std::uint8_t attr = kUsualAttribute;
  bool blink = false;
  bool operator==(const Colours&) const = default;
};

// What a cell shows: its glyph in UTF-8 and its colours.
struct Look {
  std::string glyph;
  Colours colours;
  bool operator==(const Look&) const = default;
};

using Grid = std::vector<std::vector<Look>>;

// What an expectation asks of the cursor.
enum class CursorWant { NotLooked, Visible, Underline, Block, Hidden };

// Markers stay in the order they were written, which RenderLegend repeats. ParseLegend refuses a
// name that is already there, so Find has at most one match.
struct Legend {
  std::vector<std::pair<char, Colours>> markers;
  CursorWant cursor = CursorWant::NotLooked;
  std::optional<Colours> Find(char marker) const {
    for (const auto& [name, colours] : markers) {
      if (name == marker) return colours;
    }
    return std::nullopt;
  }
  // Two markers may carry the same colours; the one written first is then used for rendering.
  std::optional<char> MarkerOf(const Colours& colours) const {
    for (const auto& [name, each] : markers) {
      if (each == colours) return name;
    }
    return std::nullopt;
  }
};

// A cell of the block, counted from 0 inside it.
struct Spot {
  int row = 0, column = 0;
  bool operator==(const Spot&) const = default;
};

// Screen coordinates counted from 1 with both ends included, hence the + 1 in the sizes: rows 7 to
// 8 have height 2.
struct Area {
  int top, left, bottom, right;
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
  bool Holds(int row, int column) const { return row >= top && row <= bottom && column >= left && column <= right; }
};

// Turns an open end of the block into the screen's last row or column. Nothing is checked against
// the screen here; ScreenShows does that on the result.
Area Resolve(const TextScreen& screen, Block block) {
  return Area{block.top, block.left, block.bottom > 0 ? block.bottom : screen.Rows(),
              block.right > 0 ? block.right : screen.Columns()};
}

std::string Describe(const Area& area) {
  std::string text = area.top == area.bottom
                         ? "row " + std::to_string(area.top)
                         : "rows " + std::to_string(area.top) + " to " + std::to_string(area.bottom);
  return text + ", columns " + std::to_string(area.left) + " to " + std::to_string(area.right);
}

Look Blank() { return Look{" ", Colours{}}; }

// The cell at area.top, area.left becomes grid[0][0]. The glyph is stored as UTF-8, so it can be
// compared directly with what ParseRow takes from the source text.
Grid FromScreen(const TextScreen& screen, const Area& area) {
  Grid grid;
  for (int row = area.top; row <= area.bottom; ++row) {
    std::vector<Look>& line = grid.emplace_back();
    for (int column = area.left; column <= area.right; ++column) {
      const Cell cell = screen.CellAt(row, column);
      line.push_back(Look{Utf8(Cp437ToUnicode(cell.ch)), Colours{cell.attr, cell.blink}});
    }
  }
  return grid;
}

// The cursor's cell inside the block when it is visible there.
std::optional<Spot> CursorIn(const TextScreen& screen, const Area& area) {
  // The cursor and the area are both in screen coordinates here, and the subtraction below makes
  // the result relative to the block. With a block starting at row 2, column 10, a cursor at row
  // 2, column 11 gives Spot{0, 1}.
  if (screen.Shape() == CursorShape::Hidden || !area.Holds(screen.CursorRow(), screen.CursorColumn())) {
    return std::nullopt;
  }
  return Spot{screen.CursorRow() - area.top, screen.CursorColumn() - area.left};
}

std::string ShapeName(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hidden:
      return "hidden";
    case CursorShape::Underline:
      return "underline";
    case CursorShape::Block:
      return "block";
  }
  return "?";
}

std::string Hex2(std::uint8_t value) {
  // Two digits and the terminating zero.
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Doubles the characters that ParseRow would otherwise take as the start or end of a run or as the
// cursor mark.
std::string Escaped(const std::string& glyph) {
  if (glyph == "{") return "{{";
  if (glyph == "}") return "}}";
  if (glyph == "^") return "^^";
  return glyph;
}

// The low nibble is the foreground and the high one the background, so 0x70 reads "0 on 7". The
// wording must stay what ParseColours accepts, as failures print it for pasting.
std::string ColoursName(const Colours& colours) {
  return std::to_string(colours.attr & 0x0F) + " on " + std::to_string(colours.attr >> 4) +
         (colours.blink ? " blinking" : "");
}

// The legend as it is written, its cursor entry telling the shape the screen has.
std::string RenderLegend(const Legend& legend, CursorShape shape) {
  std::string out;
  for (const auto& [name, colours] : legend.markers) {
    out += (out.empty() ? "" : " ") + std::string("{") + name + ":" + ColoursName(colours) + "}";
  }
  // The entry also appears when only a mark in a row asked for the cursor, so the printed legend
  // then says more than the one passed in.
  if (legend.cursor != CursorWant::NotLooked) out += (out.empty() ? "{^:" : " {^:") + ShapeName(shape) + "}";
  return out;
}

// One row; `cursor` is the column (inside the block) to mark with "^", or -1.
std::string RenderRow(const std::vector<Look>& line, const Legend& legend, int cursor) {
  std::size_t end = line.size();
  while (end > 0 && line[end - 1] == Blank()) --end;  // blanks in 07 at the end go
  // A cursor standing in the trimmed blanks needs its cell back, or the mark would be lost. With
  // text in columns 0 and 1 and the cursor at 5, end grows from 2 to 6 and the row ends in three
  // blanks, "^" and one more blank.
  if (cursor >= 0) end = std::max(end, static_cast<std::size_t>(cursor) + 1);
  std::string out;
  for (std::size_t i = 0; i < end;) {
    std::size_t j = i;
    std::string text;
    // Gathers neighbouring cells of equal colours into one run. The cell at i equals itself, so j
    // moves at least once and the outer loop ends. The cursor mark goes inside the run and does
    // not split it.
    while (j < end && line[j].colours == line[i].colours) {
      if (static_cast<int>(j) == cursor) text += "^";
      text += Escaped(line[j++].glyph);
    }
    const Colours& colours = line[i].colours;
    // The usual colours are tested before the legend, so a marker for 7 on 0 is accepted when
    // reading but not used when writing.
    if (colours == Colours{}) {
      out += text;
    } else if (const std::optional<char> marker = legend.MarkerOf(colours)) {
      out += "{" + std::string(1, *marker) + ":" + text + "}";
    } else {
      out += "{" + Hex2(colours.attr) + (colours.blink ? "*" : "") + ":" + text + "}";
    }
    i = j;
  }
  return out;
}

std::string Render(const Grid& grid, const Legend& legend, std::optional<Spot> cursor) {
  std::string out;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    const int column = cursor && cursor->row == static_cast<int>(row) ? cursor->column : -1;
    out += RenderRow(grid[row], legend, column) + "\n";
  }
  return out;
}

// One UTF-8 character from `text` at `at` (a lone byte when the text is not UTF-8).
std::string NextGlyph(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The high bits of the first byte give the length: 110 means two bytes, 1110 three and 11110
  // four. A glyph starting with 0xE2 gives 0xE2 >> 4 == 0xE and takes three. The min below keeps a
  // character cut off at the end of the text from running past it.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  length = std::min(length, text.size() - at);
  const std::string glyph(text.substr(at, length));
  at += length;
  return glyph;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

bool IsMarker(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A DOS colour 0-15 at the start of `text`, which loses it.
std::optional<int> TakeColour(std::string_view& text) {
  std::size_t digits = 0;
  int value = 0;
  // Takes at most two digits, so value stays below 100. "16" is refused as too large; "150" gives
  // 15 and leaves "0", on which the caller's next word then fails. The text is shortened only on
  // success.
  while (digits < text.size() && digits < 2 && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits++] - '0');
  }
  if (digits == 0 || value > 15) return std::nullopt;
  text.remove_prefix(digits);
  return value;
}

// substr stops at the end of a shorter text, which then simply compares unequal.
bool TakeWord(std::string_view& text, std::string_view word) {
  if (text.substr(0, word.size()) != word) return false;
  text.remove_prefix(word.size());
  return true;
}

// "F on B" or "F on B blinking".
std::optional<Colours> ParseColours(std::string_view text) {
  const std::optional<int> foreground = TakeColour(text);
  if (!foreground || !TakeWord(text, " on ")) return std::nullopt;
  const std::optional<int> background = TakeColour(text);
  if (!background) return std::nullopt;
  const bool blink = TakeWord(text, " blinking");
  // Anything left over makes the entry unreadable, including a misspelt "blinking".
  if (!text.empty()) return std::nullopt;
  // Both colours are at most 15, so the result is at most 255 and fits the byte. "15 on 4
  // blinking" gives 4 * 16 + 15 = 0x4F with blink set.
  return Colours{static_cast<std::uint8_t>(*background * 16 + *foreground), blink};
}

// A legend such as "{h:0 on 7} {e:15 on 4 blinking} {^:underline}"; a message in `error` when
// it cannot be read.
Legend ParseLegend(std::string_view text, std::string& error) {
  Legend legend;
  for (;;) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return legend;
    const std::size_t close = text.find('}');
    // The size is tested first so that text[0] and text[2] exist. On an error the entries read so
    // far stay in the legend, and the failure message still renders the screen with them.
    if (text.size() < 4 || text[0] != '{' || text[2] != ':' || close == std::string_view::npos) {
      error = "the legend is read as entries like {h:0 on 7} or {^:underline}, not \"" + std::string(text) + "\"";
      return legend;
    }
    const char name = text[1];
    const std::string_view value = text.substr(3, close - 3);
    text.remove_prefix(close + 1);
    if (name == '^') {
      legend.cursor = value == "underline" ? CursorWant::Underline
                      : value == "block"   ? CursorWant::Block
                      : value == "hidden"  ? CursorWant::Hidden
                                           : CursorWant::NotLooked;
      // NotLooked doubles as the sign of an unknown word, since no word in the legend stands for
      // it. A later cursor entry replaces an earlier one.
      if (legend.cursor == CursorWant::NotLooked) {
        error = "the cursor is underline, block or hidden, not \"" + std::string(value) + "\"";
        return legend;
      }
      continue;
    }
    const std::optional<Colours> colours = ParseColours(value);
    if (!IsMarker(name) || !colours || legend.Find(name)) {
      error = "the legend's entry for " + std::string(1, name) +
              " must be a letter or digit, named once, with colours like \"0 on 7\" or \"15 on 4 blinking\"";
      return legend;
    }
    legend.markers.emplace_back(name, *colours);
  }
}

// One row of the notation as cells, and the column of its cursor mark; a message in `error`
// when it cannot be read.
std::vector<Look> ParseRow(std::string_view text, const Legend& legend, std::optional<int>& cursor,
                           std::string& error) {
  std::vector<Look> line;
  Colours colours;
  bool in_run = false;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    // Doubled characters must be tested before the single ones, and pairs are taken from the left.
    // "x^^^2" reads as x, a caret on the screen, the cursor mark at column 2, and then 2.
    if ((c == '{' || c == '}' || c == '^') && at + 1 < text.size() && text[at + 1] == c) {
      line.push_back(Look{std::string(1, c), colours});
      at += 2;
    } else if (c == '^') {
      if (cursor) {
        error = "the cursor is marked twice";
        return line;
      }
      // The number of cells read so far is the column of the next cell. A mark at the end of the
      // row therefore points one past the last written cell, which may still be a blank of the
      // block.
      cursor = static_cast<int>(line.size());
      ++at;
    } else if (c == '{') {
      if (in_run) {
        error = "a run opens inside another one";
        return line;
      }
      // One letter or digit followed by a colon is a marker, even when it is also a hexadecimal
      // digit: "{7:" looks up marker 7, while "{70:" has no colon in that place and goes on to the
      // attribute byte.
      if (at + 2 < text.size() && text[at + 2] == ':' && IsMarker(text[at + 1])) {
        const std::optional<Colours> named = legend.Find(text[at + 1]);
        if (!named) {
          error = "the marker " + std::string(1, text[at + 1]) + " is not in the legend";
          return line;
        }
        colours = *named;
        in_run = true;
        at += 3;
        continue;
      }
      const std::optional<int> high = at + 1 < text.size() ? HexDigit(text[at + 1]) : std::nullopt;
      const std::optional<int> low = at + 2 < text.size() ? HexDigit(text[at + 2]) : std::nullopt;
      // The third character after the brace is either the colon or the star of a blinking run. For
      // "{F0*:" after moves from at + 3 to at + 4, and the text of the run starts at at + 5.
      std::size_t after = at + 3;
      const bool blink = after < text.size() && text[after] == '*';
      if (blink) ++after;
      if (!high || !low || after >= text.size() || text[after] != ':') {
        error = "a run must begin like {70:, {F0*: (attribute byte in hexadecimal) or {h: (a marker of the legend)";
        return line;
      }
      colours = Colours{static_cast<std::uint8_t>(*high * 16 + *low), blink};
      in_run = true;
      at = after + 1;
    } else if (c == '}') {
      if (!in_run) {
        error = "a run closes that was not opened (write a brace on the screen as }})";
        return line;
      }
      colours = Colours{};
      in_run = false;
      ++at;
    } else {
      line.push_back(Look{NextGlyph(text, at), colours});
    }
  }
  // Runs do not carry over to the next row, because each row is parsed on its own with fresh
  // colours.
  if (in_run) error = "a run is not closed";
  return line;
}

// The rows of an expectation: the line break right after R"( opens it, and a last line
// without a line break that holds only the indentation of the closing )" is no row.
std::vector<std::string_view> Lines(std::string_view text) {
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      // Spaces alone count as a row only when a line break ends them. "\n \n \n" gives two blank
      // rows, while an unfinished last line of spaces gives none.
      if (text.find_first_not_of(' ') != std::string_view::npos) lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Each rendered row brings its own line break, so the closing parenthesis lands on a line of its
// own and Lines adds no extra row for it.
std::string AsRawString(const std::string& rendered) { return "R\"(\n" + rendered + ")\"\n"; }

std::string DescribeCursor(const TextScreen& screen) {
  if (screen.Shape() == CursorShape::Hidden) return "the cursor is hidden";
  return "the cursor is at row " + std::to_string(screen.CursorRow()) + ", column " +
         std::to_string(screen.CursorColumn()) + ", " + ShapeName(screen.Shape());
}

// What is wrong with the cursor, or nothing.
std::string CursorMismatch(const TextScreen& screen, const Area& area, const Legend& legend,
                           std::optional<Spot> marked) {
  const CursorShape shape = screen.Shape();
  // An empty result means the cursor is as wanted. Hidden is settled first, since the later checks
  // assume a cursor that should be visible.
  if (legend.cursor == CursorWant::Hidden) {
    if (marked) return "the legend hides the cursor that a row marks";
    return shape == CursorShape::Hidden ? "" : "the cursor should be hidden";
  }
  if (legend.cursor == CursorWant::NotLooked && !marked) return "";
  if (shape == CursorShape::Hidden) return "the cursor should be visible";
  if ((legend.cursor == CursorWant::Underline && shape != CursorShape::Underline) ||
      (legend.cursor == CursorWant::Block && shape != CursorShape::Block)) {
    return "the cursor should be " + std::string(legend.cursor == CursorWant::Block ? "a block" : "an underline");
  }
  // Empty when the cursor is outside the block, which differs from every marked spot. Without a
  // mark, the legend named a shape and the cursor has to be elsewhere on the screen.
  const std::optional<Spot> actual = CursorIn(screen, area);
  if (marked && actual != marked) {
    return "the cursor should be at row " + std::to_string(area.top + marked->row) + ", column " +
           std::to_string(area.left + marked->column);
  }
  if (!marked && actual) return "the cursor should be outside the block";
  return "";
}

}  // namespace

// The legend's cursor entry only switches the mark on here; the shape it names is not compared
// with the screen's.
std::string ScreenNotation(const TextScreen& screen, Block block, std::string_view legend_text) {
  std::string error;
  const Legend legend = ParseLegend(legend_text, error);
  const Area area = Resolve(screen, block);
  const std::optional<Spot> cursor =
      legend.cursor != CursorWant::NotLooked ? CursorIn(screen, area) : std::optional<Spot>();
  return Render(FromScreen(screen, area), legend, cursor);
}

::testing::AssertionResult ScreenShows(const TextScreen& screen, Block block, std::string_view expected,
                                       std::string_view legend_text) {
  const Area area = Resolve(screen, block);
  // Must come before FromScreen, which reads the cells of the area without checking them. Rows 4
  // to 5 of a screen with 4 rows fail here.
  if (area.top < 1 || area.left < 1 || area.bottom > screen.Rows() || area.right > screen.Columns() ||
      area.Height() < 1 || area.Width() < 1) {
    return ::testing::AssertionFailure() << "\n"
                                         << Describe(area) << " is not a block of the " << screen.Columns() << " x "
                                         << screen.Rows() << " screen";
  }
  std::string legend_error;
  Legend legend = ParseLegend(legend_text, legend_error);
  const std::vector<std::string_view> lines = Lines(expected);
  // Every row is read first: a cursor mark in any of them makes the cursor looked at.
  Grid wanted;
  std::optional<Spot> marked;
  std::string error;
  int error_row = 0;
  // Stops at the first error. With an unreadable legend no row is read, since its missing markers
  // would only cause misleading messages.
  for (std::size_t i = 0; i < lines.size() && error.empty() && legend_error.empty(); ++i) {
    std::optional<int> column;
    std::vector<Look> line = ParseRow(lines[i], legend, column, error);
    // The width has to be checked before the resize below, which would silently cut off surplus
    // cells. For shorter rows the resize supplies the blanks that may be left out.
    if (error.empty() && static_cast<int>(line.size()) > area.Width()) {
      error = "it is " + std::to_string(line.size()) + " cells wide, the block " + std::to_string(area.Width());
    }
    if (error.empty() && column && *column >= area.Width()) error = "the cursor is marked beyond the block";
    // ParseRow finds a second mark within one row; this finds one in a different row.
    if (error.empty() && column && marked) error = "the cursor is marked twice";
    if (!error.empty()) error_row = area.top + static_cast<int>(i);
    if (column) marked = Spot{static_cast<int>(i), *column};
    line.resize(static_cast<std::size_t>(area.Width()), Blank());
    wanted.push_back(std::move(line));
  }
  // From here on a mark counts like a cursor named in the legend, without asking for a shape. It
  // must happen before actual_cursor and legend_shown are worked out, as both depend on it.
  if (marked && legend.cursor == CursorWant::NotLooked) legend.cursor = CursorWant::Visible;
  const Grid actual = FromScreen(screen, area);
  const std::optional<Spot> actual_cursor =
      legend.cursor != CursorWant::NotLooked ? CursorIn(screen, area) : std::optional<Spot>();
  const std::string legend_shown = RenderLegend(legend, screen.Shape());
  // Built before the outcome is known, so that the failures below can all end with the same
  // picture of the screen.
  const std::string shown =
      "The screen shows, " + Describe(area) + ":\n" + AsRawString(Render(actual, legend, actual_cursor)) +
      (legend_shown.empty() ? "" : "with the legend \"" + legend_shown + "\"\n") + "(" + DescribeCursor(screen) + ")\n";
  if (!legend_error.empty()) return ::testing::AssertionFailure() << "\n" << legend_error << "\n" << shown;
  if (!error.empty()) {
    return ::testing::AssertionFailure() << "\n"
                                         << "row " << error_row << " of the expectation cannot be read: " << error
                                         << "\n"
                                         << shown;
  }
  // Past this check wanted and actual have the same number of rows, which the comparison by index
  // below relies on.
  if (static_cast<int>(lines.size()) != area.Height()) {
    return ::testing::AssertionFailure() << "\n"
                                         << "the expectation has " << lines.size() << " rows, " << Describe(area)
                                         << " are " << area.Height() << "\n"
                                         << shown;
  }
  std::string differing;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    // Compares whole rows, glyphs and colours together, and lists a differing row by its number on
    // the screen.
    if (wanted[i] != actual[i]) differing += (differing.empty() ? "" : ", ") + std::to_string(area.top + i);
  }
  const std::string cursor_wrong = CursorMismatch(screen, area, legend, marked);
  if (differing.empty() && cursor_wrong.empty()) return ::testing::AssertionSuccess();
  std::string what;
  if (!differing.empty()) {
    // A comma in the list means more than one row, hence the plural.
    what = "the screen differs in row" + std::string(differing.find(',') == std::string::npos ? " " : "s ") + differing;
  }
  if (!cursor_wrong.empty()) what += (what.empty() ? "" : "; ") + cursor_wrong;
  // The expectation is rendered from its parsed cells, not quoted, so both pictures follow the
  // same spelling: a run written as {70:...} appears under its marker when the legend has one for
  // those colours.
  return ::testing::AssertionFailure() << "\n"
                                       << what << "\nExpected, " << Describe(area) << ":\n"
                                       << AsRawString(Render(wanted, legend, marked)) << shown;
}

}  // namespace zt::testing

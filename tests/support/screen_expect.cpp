#include "support/screen_expect.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/cp437.h"

namespace zt::testing {
namespace {

constexpr std::uint8_t kUsualAttribute = 0x07;

// What a cell shows: its glyph in UTF-8 and its colours.
struct Look {
  std::string glyph;
  std::uint8_t attr = kUsualAttribute;
  bool blink = false;
  bool SameColours(const Look& other) const { return attr == other.attr && blink == other.blink; }
  bool operator==(const Look&) const = default;
};

using Grid = std::vector<std::vector<Look>>;

struct Area {
  int top, left, bottom, right;
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
};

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

Look Blank() { return Look{" ", kUsualAttribute, false}; }

Grid FromScreen(const TextScreen& screen, const Area& area) {
  Grid grid;
  for (int row = area.top; row <= area.bottom; ++row) {
    std::vector<Look>& line = grid.emplace_back();
    for (int column = area.left; column <= area.right; ++column) {
      const Cell cell = screen.CellAt(row, column);
      line.push_back(Look{Utf8(Cp437ToUnicode(cell.ch)), cell.attr, cell.blink});
    }
  }
  return grid;
}

std::string Hex2(std::uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

std::string Escaped(const std::string& glyph) {
  if (glyph == "{") return "{{";
  if (glyph == "}") return "}}";
  return glyph;
}

std::string RenderRow(const std::vector<Look>& line) {
  std::size_t end = line.size();
  while (end > 0 && line[end - 1] == Blank()) --end;  // blanks in 07 at the end go
  std::string out;
  for (std::size_t i = 0; i < end;) {
    std::size_t j = i;
    std::string text;
    while (j < end && line[j].SameColours(line[i])) text += Escaped(line[j++].glyph);
    if (line[i].SameColours(Blank())) {
      out += text;
    } else {
      out += "{" + Hex2(line[i].attr) + (line[i].blink ? "*" : "") + ":" + text + "}";
    }
    i = j;
  }
  return out;
}

std::string Render(const Grid& grid) {
  std::string out;
  for (const auto& line : grid) out += RenderRow(line) + "\n";
  return out;
}

// One UTF-8 character from `text` at `at` (a lone byte when the text is not UTF-8).
std::string NextGlyph(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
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

// One row of the notation as cells; a message in `error` when it cannot be read.
std::vector<Look> ParseRow(std::string_view text, std::string& error) {
  std::vector<Look> line;
  Look colours = Blank();
  bool in_run = false;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
      line.push_back(Look{std::string(1, c), colours.attr, colours.blink});
      at += 2;
    } else if (c == '{') {
      if (in_run) {
        error = "a run opens inside another one";
        return line;
      }
      const std::optional<int> high = at + 1 < text.size() ? HexDigit(text[at + 1]) : std::nullopt;
      const std::optional<int> low = at + 2 < text.size() ? HexDigit(text[at + 2]) : std::nullopt;
      std::size_t after = at + 3;
      const bool blink = after < text.size() && text[after] == '*';
      if (blink) ++after;
      if (!high || !low || after >= text.size() || text[after] != ':') {
        error = "a run must begin like {70: or {F0*: (attribute byte in hexadecimal)";
        return line;
      }
      colours.attr = static_cast<std::uint8_t>(*high * 16 + *low);
      colours.blink = blink;
      in_run = true;
      at = after + 1;
    } else if (c == '}') {
      if (!in_run) {
        error = "a run closes that was not opened (write a brace on the screen as }})";
        return line;
      }
      colours = Blank();
      in_run = false;
      ++at;
    } else {
      line.push_back(Look{NextGlyph(text, at), colours.attr, colours.blink});
    }
  }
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
      if (text.find_first_not_of(' ') != std::string_view::npos) lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string AsRawString(const std::string& rendered) { return "R\"(\n" + rendered + ")\"\n"; }

}  // namespace

std::string ScreenNotation(const TextScreen& screen, Block block) {
  return Render(FromScreen(screen, Resolve(screen, block)));
}

::testing::AssertionResult ScreenShows(const TextScreen& screen, Block block, std::string_view expected) {
  const Area area = Resolve(screen, block);
  if (area.top < 1 || area.left < 1 || area.bottom > screen.Rows() || area.right > screen.Columns() ||
      area.Height() < 1 || area.Width() < 1) {
    return ::testing::AssertionFailure() << "\n"
                                         << Describe(area) << " is not a block of the " << screen.Columns() << " x "
                                         << screen.Rows() << " screen";
  }
  const Grid actual = FromScreen(screen, area);
  const std::vector<std::string_view> lines = Lines(expected);
  const std::string shown = "The screen shows, " + Describe(area) + ":\n" + AsRawString(Render(actual));
  if (static_cast<int>(lines.size()) != area.Height()) {
    return ::testing::AssertionFailure() << "\n"
                                         << "the expectation has " << lines.size() << " rows, " << Describe(area)
                                         << " are " << area.Height() << "\n"
                                         << shown;
  }
  Grid wanted;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string error;
    std::vector<Look> line = ParseRow(lines[i], error);
    if (error.empty() && static_cast<int>(line.size()) > area.Width()) {
      error = "it is " + std::to_string(line.size()) + " cells wide, the block " + std::to_string(area.Width());
    }
    if (!error.empty()) {
      return ::testing::AssertionFailure()
             << "row " << area.top + static_cast<int>(i) << " of the expectation cannot be read: " << error << "\n"
             << shown;
    }
    line.resize(static_cast<std::size_t>(area.Width()), Blank());
    wanted.push_back(std::move(line));
  }
  std::string differing;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] != actual[i]) differing += (differing.empty() ? "" : ", ") + std::to_string(area.top + i);
  }
  if (differing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n"
                                       << "the screen differs in row"
                                       << (differing.find(',') == std::string::npos ? " " : "s ") << differing
                                       << "\nExpected, " << Describe(area) << ":\n"
                                       << AsRawString(Render(wanted)) << shown;
}

}  // namespace zt::testing

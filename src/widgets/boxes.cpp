#include "widgets/boxes.h"

#include <string>

#include "core/settings.h"
#include "core/text_screen.h"

namespace zt {

namespace {
struct FrameChars {
  char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

FrameChars Frame(FrameStyle style) {
  if (style == FrameStyle::kLines) {
    return {static_cast<char>(218), static_cast<char>(196), static_cast<char>(191),
            static_cast<char>(179), static_cast<char>(192), static_cast<char>(217)};
  }
  return {'+', '-', '+', '|', '+', '+'};
}
}  // namespace

FrameStyle FrameStyleFor(const Settings& settings) {
  return settings.colour_display == 1 ? FrameStyle::kLines : FrameStyle::kAscii;
}

void DrawBox(TextScreen& screen, FrameStyle style, int top, int left, int bottom, int right) {
  const int inside = right - left - 1;
  if (inside <= 1) return;
  const FrameChars f = Frame(style);
  const std::string line(static_cast<std::size_t>(inside), f.horizontal);
  screen.PrintAt(top, left, std::string(1, f.top_left) + line + f.top_right);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    screen.PrintAt(row, right, std::string(1, f.vertical));
    screen.PrintAt(row, left, std::string(1, f.vertical));
  }
  screen.PrintAt(bottom, left, std::string(1, f.bottom_left) + line + f.bottom_right);
}

void ClearArea(TextScreen& screen, int top, int left, int bottom, int right) {
  const int width = right - left + 1;
  if (width <= 1) return;
  const int row0 = screen.CursorRow();
  const int column0 = screen.CursorColumn();
  for (int row = top; row <= bottom; ++row)
    screen.PrintAt(row, left, std::string(static_cast<std::size_t>(width), ' '));
  screen.Locate(row0, column0);
}

void DrawWindow(TextScreen& screen, FrameStyle style, int top, int left, int height, int width) {
  DrawBox(screen, style, top, left, top + height, left + width);
  ClearArea(screen, top + 1, left + 1, top + height - 1, left + width - 1);
}

}  // namespace zt

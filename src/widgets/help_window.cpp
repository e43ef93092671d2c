#include "widgets/help_window.h"

#include <algorithm>

#include "core/settings.h"
#include "core/text.h"
#include "core/text_screen.h"
#include "data/help_texts.h"
#include "widgets/boxes.h"
#include "widgets/get_key.h"
#include "widgets/ui.h"

namespace zt {
namespace {

constexpr int kWindowWidth = 72;  // columns, frame included

// The cells a window covers, kept to be put back.
struct SavedArea {
  int top, left, bottom, right;
  std::vector<Cell> cells;
};

SavedArea Save(const TextScreen& screen, int top, int left, int bottom, int right) {
  SavedArea area{top, left, bottom, right, {}};
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) area.cells.push_back(screen.CellAt(row, column));
  }
  return area;
}

void Restore(TextScreen& screen, const SavedArea& area) {
  auto cell = area.cells.begin();
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) screen.PutCell(row, column, *cell++);
  }
}

}  // namespace

void ShowHelpWindow(const Ui& ui, const std::vector<std::string>& paragraphs) {
  TextScreen& screen = ui.screen;
  const int width = std::min(kWindowWidth, screen.Columns());
  const auto text_width = static_cast<std::size_t>(width - 4);
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    if (!lines.empty()) lines.emplace_back();
    for (std::string& line : WrapText(paragraph, text_width)) lines.push_back(std::move(line));
  }
  // The window stays above the message line; what does not fit is cut, but the last line
  // always says how to close it.
  const auto room = static_cast<std::size_t>(std::max(screen.Rows() - 3, 1));
  lines.emplace_back();
  if (lines.size() >= room) lines.resize(room - 1);
  lines.emplace_back(data::kHelpCloses);
  const int shown = static_cast<int>(lines.size());
  const int top = std::max((screen.Rows() - 1 - (shown + 2)) / 2 + 1, 1);
  const int left = (screen.Columns() - width) / 2 + 1;
  const int bottom = top + shown + 1;
  const int right = left + width - 1;

  const SavedArea saved = Save(screen, top, left, bottom, right);
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const CursorShape saved_shape = screen.Shape();
  const int saved_foreground = screen.Foreground();
  const int saved_background = screen.Background();

  screen.SetColours(7, 0);
  DrawWindow(screen, FrameStyleFor(ui.settings), top, left, shown + 1, width - 1);
  screen.PrintAt(top, left + 2, data::kHelpTitle);
  for (int i = 0; i < shown; ++i) screen.PrintAt(top + 1 + i, left + 2, lines[static_cast<std::size_t>(i)]);
  screen.SetCursorShape(CursorShape::Hidden);

  GetTypedKey(ui);  // a paste does not close it

  Restore(screen, saved);
  screen.SetColours(saved_foreground, saved_background);
  screen.Locate(saved_row, saved_column);
  screen.SetCursorShape(saved_shape);
}

}  // namespace zt

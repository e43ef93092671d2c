#include "widgets/notice.h"

#include <utility>

#include "core/error_state.h"
#include "core/text_screen.h"
#include "widgets/modified_mark.h"
#include "widgets/ui.h"

namespace zt {

void PostNotice(const Ui& ui, std::string text) {
  ClearNotice(ui);
  ui.errors.notice.text = std::move(text);
}

void DrawNotice(const Ui& ui) {
  auto& notice = ui.errors.notice;
  TextScreen& screen = ui.screen;
  const int length = static_cast<int>(notice.text.size());
  if (notice.text.empty() || length > screen.Columns() - 1) return;
  const int column = screen.Columns() - length;
  // Still on show, or drawn over since (a redraw of the screen, a question): never drawn over
  // anything but blanks.
  if (notice.on_show && screen.TextAt(1, column, length) == notice.text) return;
  ClearModifiedMark(ui);  // the notice stands where the mark would
  for (int c = column; c < column + length; ++c) {
    if (screen.CharAt(1, c) != ' ') return;
  }
  notice.under.clear();
  for (int c = column; c < column + length; ++c) notice.under.push_back(screen.CellAt(1, c));
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const int saved_foreground = screen.Foreground();
  const int saved_background = screen.Background();
  screen.SetColours(7, 0);
  screen.PrintAt(1, column, notice.text);
  screen.SetColours(saved_foreground, saved_background);
  screen.Locate(saved_row, saved_column);
  notice.column = column;
  notice.on_show = true;
}

void ClearNotice(const Ui& ui) {
  auto& notice = ui.errors.notice;
  if (notice.on_show) {
    TextScreen& screen = ui.screen;
    for (std::size_t i = 0; i < notice.under.size() && i < notice.text.size(); ++i) {
      const int column = notice.column + static_cast<int>(i);
      const Cell shown = screen.CellAt(1, column);
      if (shown.ch == static_cast<unsigned char>(notice.text[i]) && shown.attr == 0x07) {
        screen.PutCell(1, column, notice.under[i]);
      }
    }
  }
  notice = {};
}

}  // namespace zt

#include "widgets/modified_mark.h"

#include "core/edit_history.h"
#include "core/error_state.h"
#include "core/text_screen.h"
#include "widgets/ui.h"

namespace zt {

namespace {

bool StillShown(const TextScreen& screen, const ErrorState::ModifiedMark& mark) {
  return mark.on_show && screen.TextAt(1, mark.column, static_cast<int>(kModifiedMark.size())) == kModifiedMark;
}

}  // namespace

void UpdateModifiedMark(const Ui& ui) {
  auto& mark = ui.errors.modified_mark;
  TextScreen& screen = ui.screen;
  const int length = static_cast<int>(kModifiedMark.size());
  const bool wanted = HasUnsavedChanges(ui.history, ui.image) && !ui.errors.notice.on_show &&
                      ui.errors.notice.text.empty() && length <= screen.Columns() - 1;
  if (!wanted) {
    ClearModifiedMark(ui);
    return;
  }
  const int column = screen.Columns() - length;
  if (StillShown(screen, mark) && mark.column == column) return;
  mark = {};
  for (int c = column; c < column + length; ++c) {
    if (screen.CharAt(1, c) != ' ') return;
  }
  for (int c = column; c < column + length; ++c) mark.under.push_back(screen.CellAt(1, c));
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const int saved_foreground = screen.Foreground();
  const int saved_background = screen.Background();
  screen.SetColours(7, 0);
  screen.PrintAt(1, column, std::string(kModifiedMark));
  screen.SetColours(saved_foreground, saved_background);
  screen.Locate(saved_row, saved_column);
  mark.column = column;
  mark.on_show = true;
}

void ClearModifiedMark(const Ui& ui) {
  auto& mark = ui.errors.modified_mark;
  if (mark.on_show) {
    TextScreen& screen = ui.screen;
    for (std::size_t i = 0; i < mark.under.size() && i < kModifiedMark.size(); ++i) {
      const int column = mark.column + static_cast<int>(i);
      const Cell shown = screen.CellAt(1, column);
      if (shown.ch == static_cast<unsigned char>(kModifiedMark[i]) && shown.attr == 0x07) {
        screen.PutCell(1, column, mark.under[i]);
      }
    }
  }
  mark = {};
}

}  // namespace zt

#include "widgets/modified_mark.h"

#include <utility>

#include "core/edit_history.h"
#include "core/error_state.h"
#include "core/text_screen.h"
#include "widgets/top_row_text.h"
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
  auto under = PrintOverBlanks(screen, column, kModifiedMark);
  if (!under) return;
  mark.under = std::move(*under);
  mark.column = column;
  mark.on_show = true;
}

void ClearModifiedMark(const Ui& ui) {
  auto& mark = ui.errors.modified_mark;
  if (mark.on_show) RestoreUnder(ui.screen, mark.column, kModifiedMark, mark.under);
  mark = {};
}

}  // namespace zt

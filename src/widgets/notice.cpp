#include "widgets/notice.h"

#include <utility>

#include "core/error_state.h"
#include "core/text_screen.h"
#include "widgets/modified_mark.h"
#include "widgets/top_row_text.h"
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
  auto under = PrintOverBlanks(screen, column, notice.text);
  if (!under) return;
  notice.under = std::move(*under);
  notice.column = column;
  notice.on_show = true;
}

void ClearNotice(const Ui& ui) {
  auto& notice = ui.errors.notice;
  if (notice.on_show) RestoreUnder(ui.screen, notice.column, notice.text, notice.under);
  notice = {};
}

}  // namespace zt

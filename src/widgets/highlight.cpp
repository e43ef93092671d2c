#include "widgets/highlight.h"

#include <string>

#include "core/text_screen.h"
#include "widgets/cell_colours.h"
#include "widgets/ui.h"
#include "widgets/widget_state.h"

namespace zt {

void ToggleHighlight(const Ui& ui, ScreenSpan& last, int row, int column, int length) {
  if (length == 0) {
    row = last.row;
    column = last.column;
    length = last.length;
  }
  last = {row, column, length};
  if (length <= 0) return;

  TextScreen& screen = ui.screen;
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const CellColours colours = GetCellColours(ui, row, column);
  const std::string text = screen.TextAt(row, column, length);
  screen.SetColours(colours.background, colours.foreground);
  screen.PrintAt(row, column, text);
  screen.SetColours(colours.foreground, colours.background);
  screen.Locate(saved_row, saved_column);
}

}  // namespace zt

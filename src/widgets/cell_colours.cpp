#include "widgets/cell_colours.h"

#include "core/settings.h"
#include "core/text_screen.h"
#include "widgets/ui.h"

namespace zt {

CellColours GetCellColours(const Ui& ui, int row, int column) {
  const int attr = ui.screen.AttrAt(row, column);
  CellColours colours;
  if (ui.settings.colour_display == 1) {
    colours.foreground = attr % 16;
    colours.background = attr / 16;
    if (colours.background >= 8) {
      colours.background -= 8;
      colours.foreground += 16;
    }
  } else if (attr <= 7) {
    colours.foreground = attr;
    colours.background = 0;
  } else if (attr <= 15) {
    colours.foreground = 0;
    colours.background = attr - 8;
  } else {
    // No valid monochrome pair: give the inverse of normal text, so a highlight toggled
    // off comes back as 7 on 0.
    colours.foreground = 0;
    colours.background = 7;
  }
  return colours;
}

void UseCellColours(const Ui& ui, int row, int column) {
  const CellColours colours = GetCellColours(ui, row, column);
  ui.screen.SetColours(colours.foreground, colours.background);
}

}  // namespace zt

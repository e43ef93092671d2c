// The colours of a cell of the screen, as the drawing colours that would give it.
#pragma once

namespace zt {

struct Ui;

struct CellColours {
  int foreground = 7;
  int background = 0;
};
CellColours GetCellColours(const Ui& ui, int row, int column);
// Makes the colours of that cell the current drawing colours.
void UseCellColours(const Ui& ui, int row, int column);

}  // namespace zt

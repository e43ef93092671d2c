#include "control/screen_size.h"

#include <algorithm>

#include "control/program.h"

namespace zt {

void MeasuredScreenSize(Console& console, int& columns, int& rows) {
  int measured_columns = 0;
  int measured_rows = 0;
  console.MeasureSize(measured_columns, measured_rows);
  columns = std::max(measured_columns, kMinimumColumns);
  rows = std::max(measured_rows, kMinimumRows);
}

void ProbeScreenSize(Program& program) {
  int columns = 0;
  int rows = 0;
  MeasuredScreenSize(program.platform.console, columns, rows);
  program.screen.SetColours(7, 0);
  program.screen.Resize(columns, rows);
}

bool ScreenSizeChanged(Program& program) {
  int columns = 0;
  int rows = 0;
  MeasuredScreenSize(program.platform.console, columns, rows);
  return columns != program.screen.Columns() || rows != program.screen.Rows();
}

bool FollowTerminalSize(Program& program) {
  if (!ScreenSizeChanged(program)) return false;
  ProbeScreenSize(program);
  return true;
}

}  // namespace zt

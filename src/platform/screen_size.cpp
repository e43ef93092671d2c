#include "platform/screen_size.h"

#include <algorithm>

#include "core/text_screen.h"
#include "platform/console.h"

namespace zt {

void MeasuredScreenSize(Console& console, int& columns, int& rows) {
  int measured_columns = 0;
  int measured_rows = 0;
  console.MeasureSize(measured_columns, measured_rows);
  columns = std::max(measured_columns, kMinimumColumns);
  rows = std::max(measured_rows, kMinimumRows);
}

void ProbeScreenSize(Console& console, TextScreen& screen) {
  int columns = 0;
  int rows = 0;
  MeasuredScreenSize(console, columns, rows);
  screen.SetColours(7, 0);
  screen.Resize(columns, rows);
}

bool ScreenSizeChanged(Console& console, const TextScreen& screen) {
  int columns = 0;
  int rows = 0;
  MeasuredScreenSize(console, columns, rows);
  return columns != screen.Columns() || rows != screen.Rows();
}

bool FollowTerminalSize(Console& console, TextScreen& screen) {
  if (!ScreenSizeChanged(console, screen)) return false;
  ProbeScreenSize(console, screen);
  return true;
}

}  // namespace zt

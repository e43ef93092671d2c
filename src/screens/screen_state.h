// State of the screens for the whole run: the six parsed templates and the sheet of the screen
// built last.
#pragma once

#include <string>
#include <vector>

#include "core/screen_forms.h"

namespace zt {

struct ScreenState {
  std::vector<Screen> screens;  // in load order
  // The text lines of the screen built last: the title line, the other heading lines, one line
  // for each data row, the bottom line.
  std::vector<std::string> sheet;
  int sheet_code = 0;  // the screen the sheet holds; 0 before the first build
};

}  // namespace zt

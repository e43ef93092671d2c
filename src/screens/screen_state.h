// State of the screens for the whole run: the six parsed templates and the sheet of the screen
// built last.
#pragma once

#include <cstdint>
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
  // The User ch screen's channel lists: the marked channels (ascending), the copied channel
  // records and the last text Find looked for.
  std::vector<int> marked_channels;
  std::vector<std::vector<std::uint8_t>> channel_clipboard;
  std::string last_find;
};

}  // namespace zt

// State the widgets keep for the whole run, whichever screen or dialog uses them: the line
// editors' typing mode and the span the highlight toggled last.
#pragma once

namespace zt {

// A span of screen cells (rows and columns from 1).
struct ScreenSpan {
  int row = 0;
  int column = 0;
  int length = 0;
};

struct WidgetState {
  // OverwriteMode of the line editors: false is insert mode. Ins toggles it inside any
  // LineEdit and it keeps its value across calls, fields and screens.
  bool overwrite_mode = false;
  ScreenSpan highlight;  // the span the highlight toggled last
};

}  // namespace zt

// Program-wide state of the screens (templates, sheet, editor memory).
#pragma once

namespace zt {

struct ScreenState {
  // OverwriteMode of the line editors: false is insert mode. Ins toggles it inside any
  // LineEdit and it keeps its value across calls, fields and screens.
  bool overwrite_mode = false;
};

}  // namespace zt

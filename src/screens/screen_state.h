// Program-wide state of the screens (templates, sheet, editor memory).
#pragma once

namespace zt {

struct ScreenState {};

}  // namespace zt

// The built-in texts of the six screen templates.
#pragma once

#include <span>
#include <string_view>

namespace zt::data {

struct ScreenTemplateText {
  int code;                // the screen's command code, 61 to 66
  std::string_view items;  // the template, one item per line
};

// The six templates in the order start-up loads them.
std::span<const ScreenTemplateText> ScreenTemplateTexts();

}  // namespace zt::data

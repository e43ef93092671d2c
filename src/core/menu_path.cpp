#include "core/menu_path.h"

#include <algorithm>

#include "core/command_codes.h"
#include "core/text.h"

namespace zt {

MenuPath::MenuPath(std::string_view text) {
  for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
    if (!IsDigit(text[at]) || !IsDigit(text[at + 1])) break;
    codes_.push_back((text[at] - '0') * 10 + (text[at + 1] - '0'));
  }
}

void MenuPath::Pop() {
  if (!codes_.empty()) codes_.pop_back();
}

int MenuPath::CodeAt(std::size_t index) const { return index < codes_.size() ? codes_[index] : -1; }

int MenuPath::Last() const { return codes_.empty() ? -1 : codes_.back(); }

int MenuPath::ScreenCode() const {
  const int last = Last();
  return code::IsScreen(last) ? last : 0;
}

bool MenuPath::Contains(int code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

std::string MenuPath::Text() const {
  std::string text;
  for (int value : codes_) text += TwoDigits(value);
  return text;
}

}  // namespace zt

// Where the user is: the command codes from the screen underneath to the menu or action on
// top, written as a text of two-digit codes ("610010": Common, TOP MENU, File).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

class MenuPath {
 public:
  MenuPath() = default;
  MenuPath(std::initializer_list<int> codes) : codes_(codes) {}
  // From the path's text; reading stops at the first pair that is not two digits.
  MenuPath(std::string_view text);  // NOLINT(google-explicit-constructor): a path is its text
  MenuPath(const char* text) : MenuPath(std::string_view(text)) {}         // NOLINT(google-explicit-constructor)
  MenuPath(const std::string& text) : MenuPath(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)

  void Push(int code) { codes_.push_back(code); }
  // Removes the last code; nothing happens on an empty path.
  void Pop();
  void Clear() { codes_.clear(); }

  bool Empty() const { return codes_.empty(); }
  std::size_t Depth() const { return codes_.size(); }
  // The code at `index` (0: the first), or -1 past the end.
  int CodeAt(std::size_t index) const;
  int First() const { return CodeAt(0); }
  // The last code, or -1 on an empty path.
  int Last() const;
  // The screen the path ends on (61 to 66), or 0 when its last code names none.
  int ScreenCode() const;
  bool Contains(int code) const;

  std::string Text() const;
  const std::vector<int>& Codes() const { return codes_; }

  bool operator==(const MenuPath&) const = default;

 private:
  std::vector<int> codes_;
};

inline std::ostream& operator<<(std::ostream& out, const MenuPath& path) { return out << '"' << path.Text() << '"'; }

}  // namespace zt

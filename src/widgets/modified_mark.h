// "[modified]" on row 1, ending at the column before the last, while the memory holds changes
// that are in no file and not on the radio: the changes the recovery file would keep.
#pragma once

#include <string_view>

namespace zt {

struct Ui;

inline constexpr std::string_view kModifiedMark = "[modified]";

// Shows the mark while there are such changes and no notice is on show, only where nothing but
// blanks stands (it never covers a menu or a question), and takes it away once there are none.
void UpdateModifiedMark(const Ui& ui);
// Takes the mark away: its cells get back what they held where nothing else was drawn since.
void ClearModifiedMark(const Ui& ui);

}  // namespace zt

// The names a reader finds on the six screens, for output that names every field the way the
// screen does: each screen's title, each column's heading and each row's label, read from the
// screen templates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt {

// The text that stands for a row or a column without a label of its own.
inline constexpr std::string_view kNoLabel = "value";

// One field column of a screen.
struct LabelledColumn {
  int field_id = 0;
  int width = 0;
  std::string heading;  // "Rx FREQ. [kHz]", "lower edge[kHz]", or "value"
};

struct ScreenLabels {
  int code = 0;                         // the screen's command code, 61 to 66
  std::string title;                    // the title in its frame without the brackets: "User ch"
  std::vector<LabelledColumn> columns;  // left to right
  // row_labels[row][column]: the row's label as it stands to the left of that column ("12",
  // "Tx 1st"), or "value".
  std::vector<std::vector<std::string>> row_labels;

  int RowCount() const { return static_cast<int>(row_labels.size()); }
};

// The six screens in menu order: Common, User ch, ITUsimp ch, Freq. range, Mode, Info.
std::vector<ScreenLabels> LoadScreenLabels();

// Runs of blanks made one, and no blank at either end.
std::string CollapseBlanks(std::string_view text);

}  // namespace zt

// The forms the built-in screen templates describe: each screen's template, field columns and
// row labels. The screens edit them and zt5307-batch reads their labels.
#pragma once

#include <string>
#include <vector>

namespace zt {

// One form as its template describes it. Top row, left column, cursor line and cursor slot
// are the screen's scroll and cursor state: the editor changes them and they last for the
// whole run, so a screen opened again shows the same rows with the cursor on the same field.
struct ScreenTemplate {
  int top_row = 0;      // index of the first data row shown in the body
  int left_column = 1;  // horizontal scroll origin; 1 = not scrolled
  int heading_lines = 0;
  int frozen_columns = 0;
  int row_count = 0;
  int field_count = 0;
  int cursor_line = 0;  // index in the sheet of the cursor's line: heading lines + data row index
  int cursor_slot = 0;  // index in the slots of the cursor's field
  std::string title_line;
  std::string heading_line1;
  std::string heading_line2;
  std::string heading_line3;
  std::string bottom_line;
  std::string row_pattern;  // the field mask with its '#' runs blanked
  int screen_column = 1;    // screen column of the form's left edge
  int screen_row = 1;       // screen row of the title line
  int window_width = 0;
  int window_height = 0;  // lines from the title line to the last data row
  bool operator==(const ScreenTemplate&) const = default;
};

// One field column of a form.
struct FieldSlot {
  int column = 0;  // template column of the field's first character
  int width = 0;
  int left_stop = 0;   // scroll stop of the slot's left edge
  int right_stop = 0;  // exclusive right edge for scrolling
  int field_id = 0;
  bool operator==(const FieldSlot&) const = default;
};

struct Screen {
  int code = 0;  // command code 61 to 66
  ScreenTemplate form;
  std::vector<FieldSlot> slots;         // the field columns, left to right
  std::vector<std::string> row_labels;  // one for each data row
};

}  // namespace zt

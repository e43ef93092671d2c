#include "radio/screen_labels.h"

#include <algorithm>

#include "core/screen_templates.h"
#include "data/screen_templates.h"

namespace zt {

namespace {

// A frame character of the templates (a line, a corner, a junction).
bool IsFrame(char c) { return BoxToAscii(std::string_view(&c, 1))[0] != c; }

// The cell of `line` around 0-based column `at`: the run of characters between two frame
// characters. Empty when `at` is itself a frame character or lies past the line.
struct Cell {
  std::size_t first = 0;
  std::size_t end = 0;  // exclusive
  bool Empty() const { return end <= first; }
};

Cell CellAt(std::string_view line, std::size_t at) {
  if (at >= line.size() || IsFrame(line[at])) return {at, at};
  std::size_t first = at;
  while (first > 0 && !IsFrame(line[first - 1])) --first;
  std::size_t end = at;
  while (end < line.size() && !IsFrame(line[end])) ++end;
  return {first, end};
}

std::string CellText(std::string_view line, const Cell& cell) {
  return cell.Empty() ? "" : CollapseBlanks(line.substr(cell.first, cell.end - cell.first));
}

// The heading lines under the title, joined; a line that ends in a hyphen goes on without one.
std::string ColumnHeading(const ScreenTemplate& form, const FieldSlot& slot) {
  const std::string* lines[] = {&form.heading_line1, &form.heading_line2, &form.heading_line3};
  const int shown = std::clamp(form.heading_lines - 1, 0, 3);
  std::string heading;
  for (int i = 0; i < shown; ++i) {
    const std::string part = CellText(*lines[i], CellAt(*lines[i], static_cast<std::size_t>(slot.column - 1)));
    if (part.empty()) continue;
    if (!heading.empty() && heading.back() == '-') {
      heading.pop_back();
    } else if (!heading.empty()) {
      heading += ' ';
    }
    heading += part;
  }
  return heading.empty() ? std::string(kNoLabel) : heading;
}

bool HoldsAField(const std::vector<FieldSlot>& slots, const Cell& cell) {
  return std::any_of(slots.begin(), slots.end(), [&](const FieldSlot& slot) {
    const std::size_t first = static_cast<std::size_t>(slot.column - 1);
    return first < cell.end && first + static_cast<std::size_t>(slot.width) > cell.first;
  });
}

// The row's label left of a column: the nearest cell before the column's own that holds text
// and no field.
std::string RowLabel(const std::string& line, const std::vector<FieldSlot>& slots, const FieldSlot& slot) {
  Cell cell = CellAt(line, static_cast<std::size_t>(slot.column - 1));
  std::size_t before = cell.first;
  while (before > 0) {
    std::size_t at = before - 1;
    while (at > 0 && IsFrame(line[at])) --at;
    if (IsFrame(line[at])) break;
    cell = CellAt(line, at);
    const std::string text = CellText(line, cell);
    if (!text.empty() && !HoldsAField(slots, cell)) return text;
    before = cell.first;
  }
  return std::string(kNoLabel);
}

std::string TitleOf(const std::string& title_line) {
  const std::size_t open = title_line.find('[');
  const std::size_t close = title_line.find(']', open);
  if (open == std::string::npos || close == std::string::npos) return CollapseBlanks(title_line);
  return CollapseBlanks(std::string_view(title_line).substr(open + 1, close - open - 1));
}

ScreenLabels LabelsOf(const Screen& screen) {
  ScreenLabels labels;
  labels.code = screen.code;
  labels.title = TitleOf(screen.form.title_line);
  for (const FieldSlot& slot : screen.slots) {
    labels.columns.push_back({slot.field_id, slot.width, ColumnHeading(screen.form, slot)});
  }
  for (const std::string& label : screen.row_labels) {
    // The sheet writes the label over the row pattern from the first column.
    const std::string& pattern = screen.form.row_pattern;
    const std::string line = label.size() >= pattern.size() ? label : label + pattern.substr(label.size());
    std::vector<std::string> row;
    for (const FieldSlot& slot : screen.slots) row.push_back(RowLabel(line, screen.slots, slot));
    labels.row_labels.push_back(std::move(row));
  }
  return labels;
}

}  // namespace

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<ScreenLabels> LoadScreenLabels() {
  std::vector<ScreenLabels> screens;
  for (const data::ScreenTemplateText& text : data::ScreenTemplateTexts()) {
    screens.push_back(LabelsOf(LoadScreen(text.code, text.items, 1)));
  }
  std::sort(screens.begin(), screens.end(),
            [](const ScreenLabels& a, const ScreenLabels& b) { return a.code < b.code; });
  return screens;
}

}  // namespace zt

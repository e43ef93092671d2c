#include "screens/screen_painting.h"

#include <algorithm>

#include "core/text.h"
#include "screens/screen_context.h"

namespace zt {
namespace {

const std::string& SheetLine(const ScreenContext& context, int line) {
  static const std::string kEmpty;
  const auto& sheet = context.screens.sheet;
  if (line < 0 || line >= static_cast<int>(sheet.size())) return kEmpty;
  return sheet[static_cast<std::size_t>(line)];
}

}  // namespace

std::string FormLineText(const ScreenTemplate& form, const std::string& line, int fixed, int screen_columns) {
  const int visible = std::max(screen_columns - form.screen_column + 1, 0);
  std::string out = ColumnSpan(line, 1, fixed) + ColumnSpan(line, form.left_column + fixed, form.window_width - fixed);
  out.resize(static_cast<std::size_t>(visible), ' ');
  return out;
}

void PrintFormLine(const ScreenContext& context, const ScreenTemplate& form, int line, int row) {
  context.screen.PrintAt(row, form.screen_column,
                         FormLineText(form, SheetLine(context, line), form.frozen_columns, context.screen.Columns()));
}

void ShowScreen(const ScreenContext& context, const ScreenTemplate& form) {
  TextScreen& screen = context.screen;
  const int columns = screen.Columns();
  const int rows = screen.Rows();
  screen.SetColours(7, 0);

  // The title never scrolls away: it stays fixed up to its closing bracket.
  const std::string& title = SheetLine(context, 0);
  const std::size_t bracket = title.find(']');
  const int fixed = std::max(bracket == std::string::npos ? 0 : static_cast<int>(bracket) + 1, form.frozen_columns);
  screen.PrintAt(form.screen_row, form.screen_column, FormLineText(form, title, fixed, columns));

  for (int i = 1; i < form.heading_lines; ++i) PrintFormLine(context, form, i, form.screen_row + i);

  for (int line = form.top_row + form.heading_lines; line <= form.top_row + form.window_height; ++line) {
    const int row = line - form.top_row + form.screen_row;
    if (row > rows - 1) break;
    PrintFormLine(context, form, line, row);
  }

  const std::string blank(static_cast<std::size_t>(columns), ' ');
  for (int row = form.screen_row + form.window_height + 1; row <= rows - 2; ++row) screen.PrintAt(row, 1, blank);
}

ScreenSpan CursorFieldSpan(const Screen& screen) {
  const ScreenTemplate& form = screen.form;
  if (screen.slots.empty()) return {};
  const int s = std::clamp(form.cursor_slot, 0, static_cast<int>(screen.slots.size()) - 1);
  const FieldSlot& slot = screen.slots[static_cast<std::size_t>(s)];
  return {form.cursor_line - form.top_row + form.screen_row, slot.column - form.left_column + form.screen_column,
          slot.width};
}

}  // namespace zt

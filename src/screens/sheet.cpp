#include "screens/sheet.h"

#include <algorithm>

#include "core/text.h"
#include "platform/platform.h"
#include "radio/field_text.h"
#include "screens/form_editor.h"
#include "screens/screen_context.h"
#include "screens/screen_painting.h"
#include "screens/screen_radio.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {
void WriteFieldText(std::string& line, const FieldSlot& slot, const std::string& text) {
  const std::size_t start = slot.column > 0 ? static_cast<std::size_t>(slot.column - 1) : 0;
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(slot.width > 0 ? slot.width : 0));
  for (std::size_t i = 0; i < count && start + i < line.size(); ++i) line[start + i] = text[i];
}

std::string SheetField(const ScreenContext& context, int line, const FieldSlot& slot) {
  const auto& sheet = context.screens.sheet;
  if (line < 0 || line >= static_cast<int>(sheet.size()) || slot.column < 1) return "";
  const std::string& text = sheet[static_cast<std::size_t>(line)];
  const std::size_t start = static_cast<std::size_t>(slot.column - 1);
  if (start >= text.size()) return "";
  return text.substr(start, static_cast<std::size_t>(slot.width));
}

void RefreshField(const ScreenContext& context, const Screen& screen, int slot, int row_index) {
  if (slot < 0 || slot >= static_cast<int>(screen.slots.size())) return;
  const int line = screen.form.heading_lines + row_index;
  auto& sheet = context.screens.sheet;
  if (line < 0 || line >= static_cast<int>(sheet.size())) return;
  const FieldSlot& field = screen.slots[static_cast<std::size_t>(slot)];
  WriteFieldText(sheet[static_cast<std::size_t>(line)], field,
                 FieldText(RadioOf(context), screen.code, field.field_id, row_index, field.width));
}

void BuildSheet(const ScreenContext& context, Screen& screen) {
  ShowMessage(context.ui, "Making a sheet ...");
  context.ui.console.Present(context.screen);

  ScreenTemplate& form = screen.form;
  auto& sheet = context.screens.sheet;
  // The heading lines and the bottom line are written first: a short heading gives its later
  // lines to the data rows and the bottom line.
  const int last = form.heading_lines + form.row_count;
  sheet.assign(static_cast<std::size_t>(std::max(last + 1, 0)), "");
  context.screens.sheet_code = screen.code;
  auto set_line = [&](int line, const std::string& text) {
    if (line >= 0 && line <= last) sheet[static_cast<std::size_t>(line)] = Trim(text);
  };
  set_line(0, form.title_line);
  set_line(1, form.heading_line1);
  set_line(2, form.heading_line2);
  set_line(3, form.heading_line3);
  set_line(last, form.bottom_line);

  const std::string pattern = Trim(form.row_pattern);
  for (int r = 0; r < form.row_count; ++r) {
    std::string line = pattern;
    const std::string label = r < static_cast<int>(screen.row_labels.size())
                                  ? TrimRight(screen.row_labels[static_cast<std::size_t>(r)])
                                  : std::string();
    line.replace(0, std::min(label.size(), line.size()), label, 0, std::min(label.size(), line.size()));
    const int at = form.heading_lines + r;
    if (at >= 0 && at <= last) sheet[static_cast<std::size_t>(at)] = std::move(line);
  }

  const ScreenTemplate kept = form;
  form.left_column = 1;
  form.cursor_slot = 0;
  for (int s = 0; s < form.field_count; ++s) {
    form.cursor_slot = s;
    form.left_column += HorizontalScroll(context, form, screen.slots);
    ShowScreen(context, form);
    for (int r = 0; r < form.row_count; ++r) RefreshField(context, screen, s, r);
  }
  form = kept;
  ShowScreen(context, form);
}

}  // namespace zt

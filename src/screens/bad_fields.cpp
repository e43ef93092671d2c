#include "screens/bad_fields.h"

#include <algorithm>

#include "radio/field_table.h"
#include "screens/form_editor.h"
#include "screens/screen_context.h"
#include "screens/sheet.h"

namespace zt {

bool IsMarkedBad(int field_id, const std::string& text) {
  const FieldSpec* spec = FindFieldSpec(field_id);
  if (spec != nullptr && spec->kind == FieldKind::kInfoText) return false;  // a "?" may be typed there
  return text.find('?') != std::string::npos || text.find("Er:") != std::string::npos;
}

bool GoToNextBadField(const ScreenContext& context, Screen& screen) {
  ScreenTemplate& form = screen.form;
  const int slots = static_cast<int>(screen.slots.size());
  const int rows = std::max(form.row_count, 1);
  if (slots == 0) return false;
  const int here = (form.cursor_line - form.heading_lines) * slots + form.cursor_slot;
  const int count = rows * slots;
  for (int step = 1; step <= count; ++step) {
    const int at = (here + step) % count;
    const int line = form.heading_lines + at / slots;
    const FieldSlot& slot = screen.slots[static_cast<std::size_t>(at % slots)];
    if (!IsMarkedBad(slot.field_id, SheetField(context, line, slot))) continue;
    form.cursor_line = line;
    form.cursor_slot = at % slots;
    form.left_column += HorizontalScroll(context, form, screen.slots);
    form.top_row += VerticalScroll(context, form);
    return true;
  }
  return false;
}

}  // namespace zt

// The sheet: the text lines of the open screen, built from the memory image.
#pragma once

#include <string>

#include "core/screen_forms.h"

namespace zt {

struct ScreenContext;

// Rebuilds the sheet of the screen ("Making a sheet ..."), repainting the form as it fills.
void BuildSheet(const ScreenContext& context, Screen& screen);

// Writes a field text into a sheet line from the slot's column on: at most the slot's width,
// never beyond the line's end; an empty text leaves the line as it was.
void WriteFieldText(std::string& line, const FieldSlot& slot, const std::string& text);
// The slot's characters of a sheet line (empty outside the sheet).
std::string SheetField(const ScreenContext& context, int line, const FieldSlot& slot);
// Takes the field of slot index `slot` at row index `row_index` anew from the memory image.
void RefreshField(const ScreenContext& context, const Screen& screen, int slot, int row_index);

}  // namespace zt

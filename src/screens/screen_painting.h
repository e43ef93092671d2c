// Painting a form from the sheet, and the highlight of the field under the cursor.
#pragma once

#include <string>

#include "core/screen_forms.h"
#include "widgets/widget_state.h"

namespace zt {

struct ScreenContext;

// The text a form line shows on the screen: its first `fixed` characters, then the part of the
// window scrolled by the left column, then spaces up to the right edge of the screen.
std::string FormLineText(const ScreenTemplate& form, const std::string& line, int fixed, int screen_columns);
// Prints sheet line `line` of the form at screen row `row` (heading and body lines).
void PrintFormLine(const ScreenContext& context, const ScreenTemplate& form, int line, int row);
// Paints the visible part of the form from the sheet and clears the rows below it.
void ShowScreen(const ScreenContext& context, const ScreenTemplate& form);

// Where the cursor field stands on the screen (row, column and width).
ScreenSpan CursorFieldSpan(const Screen& screen);

}  // namespace zt

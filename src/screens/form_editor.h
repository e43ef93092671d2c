// The form editor: walks a screen field by field, scrolls it and starts the edit of a field.
#pragma once

#include <vector>

#include "core/screen_forms.h"

namespace zt {

struct ScreenContext;

// Runs the editor on the screen until Esc (the menu path then ends in "00") or a key of two
// characters it does not handle (the menu path unchanged).
void EditScreen(const ScreenContext& context, Screen& screen);
// Lines to add to the top row so that the cursor line is inside the window.
int VerticalScroll(const ScreenContext& context, const ScreenTemplate& form);
// Columns to add to the left column so that the cursor slot's stops are inside the window.
int HorizontalScroll(const ScreenContext& context, const ScreenTemplate& form, const std::vector<FieldSlot>& slots);
// Rows one PgUp or PgDn moves on the current screen size.
int PageSize(const ScreenContext& context, const ScreenTemplate& form);

}  // namespace zt

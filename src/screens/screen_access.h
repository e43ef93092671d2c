// The six screens as the dispatcher and start-up reach them, by screen code 61 to 66.
#pragma once

namespace zt {

struct ScreenContext;
struct Screen;

// Parses the six built-in templates (after the colour test: without colours the frames are ASCII).
void LoadScreenTemplates(const ScreenContext& context);
// The parsed screen of a code, or null when the code is no screen.
Screen* FindScreen(const ScreenContext& context, int code);
// The form editor on that screen; returns with the path unchanged or with "00" appended.
void EditScreen(const ScreenContext& context, int code);
// Paints the screen from its sheet.
void ShowScreen(const ScreenContext& context, int code);
// Rebuilds the sheet of that screen from the memory image ("Making a sheet ...").
void BuildSheet(const ScreenContext& context, int code);

}  // namespace zt

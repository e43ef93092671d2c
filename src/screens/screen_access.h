// The six screens as the dispatcher and start-up reach them, by screen code 61 to 66.
#pragma once

namespace zt {

struct Program;
struct Screen;

// Parses the six built-in templates (after the colour test: without colours the frames are ASCII).
void LoadScreenTemplates(Program& program);
// The parsed screen of a code, or null when the code is no screen.
Screen* FindScreen(Program& program, int code);
// The form editor on that screen; returns with the path unchanged or with "00" appended.
void EditScreen(Program& program, int code);
// Paints the screen from its sheet.
void ShowScreen(Program& program, int code);
// Rebuilds the sheet of that screen from the memory image ("Making a sheet ...").
void BuildSheet(Program& program, int code);

}  // namespace zt

// The six screens as the dispatcher and start-up reach them, by screen code 61 to 66.
#pragma once

namespace zt {

struct Program;

bool IsScreenCode(int code);
void LoadScreenTemplates(Program& program);
// The form editor on that screen; returns with the path unchanged or with "00" appended.
void EditScreen(Program& program, int code);
// Paints the screen from its sheet.
void ShowScreen(Program& program, int code);
// Rebuilds the sheet of that screen from the memory image ("Making a sheet ...").
void BuildSheet(Program& program, int code);

}  // namespace zt

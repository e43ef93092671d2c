// Frames and cleared rectangles (rows and columns count from 1).
#pragma once

namespace zt {

struct Program;

void DrawBox(Program& program, int top, int left, int bottom, int right);
void ClearArea(Program& program, int top, int left, int bottom, int right);
void DrawWindow(Program& program, int top, int left, int height, int width);

}  // namespace zt

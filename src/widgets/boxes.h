// Frames and cleared rectangles (rows and columns count from 1).
#pragma once

namespace zt {

class TextScreen;
struct Settings;

// Frames of box-drawing lines, or of ASCII characters where the display has no colours.
enum class FrameStyle { kLines, kAscii };
FrameStyle FrameStyleFor(const Settings& settings);

void DrawBox(TextScreen& screen, FrameStyle style, int top, int left, int bottom, int right);
void ClearArea(TextScreen& screen, int top, int left, int bottom, int right);
void DrawWindow(TextScreen& screen, FrameStyle style, int top, int left, int height, int width);

}  // namespace zt

// The size of the text screen follows the terminal, but never drops below 80 x 20: the forms,
// the menus and the status line are laid out for 80 columns, and 20 rows still hold the
// tallest window (the file list, rows 2 to 18) above the message line. A common 80 x 24
// terminal so keeps its message line in sight; a smaller terminal shows only a notice of its
// size (platform/size_notice.h) until it is large enough again.
#pragma once

namespace zt {

class Console;
class TextScreen;

inline constexpr int kMinimumColumns = 80;
inline constexpr int kMinimumRows = 20;

// The screen size for the terminal's present size.
void MeasuredScreenSize(Console& console, int& columns, int& rows);

// Measures the screen and resets it to that size: cleared, in 7 on 0.
void ProbeScreenSize(Console& console, TextScreen& screen);

// True when the measured size differs from the text screen's.
bool ScreenSizeChanged(Console& console, const TextScreen& screen);

// Brings the text screen to the measured size when it differs (leaving it cleared in 7 on 0);
// true when the size changed and everything on it must be drawn again.
bool FollowTerminalSize(Console& console, TextScreen& screen);

}  // namespace zt

// From a DOS colour attribute to what a terminal can show.
#pragma once

#include <cstdint>

namespace zt {

// How many colours the terminal shows: none (monochrome or NO_COLOR), the 8 basic ANSI
// colours (bright shades through bold), or 16.
enum class ColourDepth { None, Eight, Sixteen };

ColourDepth DepthForColours(int terminal_colours, bool colours_refused);

// The ANSI colour number (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white, 8-15 their bright forms) of a DOS colour (0 black, 1 blue, 2 green, 3 cyan,
// 4 red, 5 magenta, 6 brown, 7 light grey, 8-15 bright).
int AnsiColour(int dos_colour);

struct TerminalStyle {
  int foreground = -1;  // ANSI colour number; -1 on a monochrome terminal
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool operator==(const TerminalStyle&) const = default;
};

// The style of a cell. Bit 7 of the attribute is a bright background unless the cell blinks:
// a blinking cell keeps 8 backgrounds, as on a PC in blink mode. Without colours, a
// non-black background shows in reverse video and a bright foreground in bold, and blue on black
// underlined, as a monochrome display adapter shows it.
TerminalStyle StyleForCell(std::uint8_t attr, bool blink, ColourDepth depth);

}  // namespace zt

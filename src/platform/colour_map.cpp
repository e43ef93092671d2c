#include "platform/colour_map.h"

namespace zt {

ColourDepth DepthForColours(int terminal_colours, bool colours_refused) {
  if (colours_refused || terminal_colours < 8) return ColourDepth::None;
  return terminal_colours >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

int AnsiColour(int dos_colour) {
  // DOS orders the primaries blue, green, red (bits 0, 1, 2); ANSI orders them red, green, blue.
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[dos_colour & 7] + (dos_colour & 8);
}

TerminalStyle StyleForCell(std::uint8_t attr, bool blink, ColourDepth depth) {
  const int foreground = attr & 0x0F;
  const int background = blink ? (attr >> 4) & 0x07 : (attr >> 4) & 0x0F;
  TerminalStyle style;
  style.blink = blink;
  switch (depth) {
    case ColourDepth::Sixteen:
      style.foreground = AnsiColour(foreground);
      style.background = AnsiColour(background);
      break;
    case ColourDepth::Eight:
      style.foreground = AnsiColour(foreground & 7);
      style.background = AnsiColour(background & 7);
      style.bold = (foreground & 8) != 0;
      break;
    case ColourDepth::None:
      style.reverse = (background & 7) != 0;
      style.bold = (foreground & 8) != 0;
      style.underline = (foreground & 7) == 1 && (background & 7) == 0;
      break;
  }
  return style;
}

}  // namespace zt

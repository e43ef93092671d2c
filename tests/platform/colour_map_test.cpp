// From DOS attributes to terminal styles at every colour depth, as tables.
#include "platform/colour_map.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zt {
namespace {

TEST(ColourDepth, ComesFromTheTerminalsColoursUnlessColoursAreRefused) {
  struct Case {
    int terminal_colours;
    bool refused;
    ColourDepth depth;
  };
  const Case cases[] = {
      {-1, false, ColourDepth::None},      // no colours capability at all
      {0, false, ColourDepth::None},       // none named
      {2, false, ColourDepth::None},       // monochrome
      {7, false, ColourDepth::None},       // fewer than the 8 basic colours
      {8, false, ColourDepth::Eight},      // the basic colours
      {15, false, ColourDepth::Eight},     // still no bright ones of their own
      {16, false, ColourDepth::Sixteen},   // all 16
      {88, false, ColourDepth::Sixteen},   // more than 16
      {256, false, ColourDepth::Sixteen},  // a 256-colour terminal shows the 16 as they are
      {256, true, ColourDepth::None},      // NO_COLOR on a colour terminal
      {8, true, ColourDepth::None},        // NO_COLOR on an 8-colour terminal
  };

  for (const Case& c : cases) {
    EXPECT_EQ(DepthForColours(c.terminal_colours, c.refused), c.depth)
        << c.terminal_colours << " colours, refused " << c.refused;
  }
}

TEST(AnsiColour, SwapsBlueAndRedAndKeepsTheBrightBit) {
  // DOS 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey, 8-15 bright.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(AnsiColour(dos), ansi[dos]) << "DOS colour " << dos;
}

TEST(StyleForCell, MapsEveryDepth) {
  struct Case {
    const char* what;
    std::uint8_t attr;
    bool blink;
    ColourDepth depth;
    TerminalStyle style;  // foreground, background, bold, blink, reverse, underline
  };
  using enum ColourDepth;
  const Case cases[] = {
      // 16 colours: both colours as they are, a bright background through bit 7.
      {"grey on black", 0x07, false, Sixteen, {7, 0, false, false, false}},
      {"black on grey", 0x70, false, Sixteen, {0, 7, false, false, false}},
      {"yellow on blue", 0x1E, false, Sixteen, {11, 4, false, false, false}},
      {"white on red", 0x4F, false, Sixteen, {15, 1, false, false, false}},
      {"blue on bright red", 0xC1, false, Sixteen, {4, 9, false, false, false}},
      {"black on white", 0xF0, false, Sixteen, {0, 15, false, false, false}},
      {"blinking black on grey", 0xF0, true, Sixteen, {0, 7, false, true, false}},
      // 8 colours: a bright foreground in bold, a bright background as its dark shade.
      {"grey on black", 0x07, false, Eight, {7, 0, false, false, false}},
      {"white on black", 0x0F, false, Eight, {7, 0, true, false, false}},
      {"yellow on blue", 0x1E, false, Eight, {3, 4, true, false, false}},
      {"red on cyan", 0x34, false, Eight, {1, 6, false, false, false}},
      {"black on white", 0xF0, false, Eight, {0, 7, false, false, false}},
      {"white on dark grey", 0x8F, false, Eight, {7, 0, true, false, false}},
      {"blinking white on red", 0xCF, true, Eight, {7, 1, true, true, false}},
      // None: a non-black background in reverse, a bright foreground in bold.
      {"grey on black", 0x07, false, None, {-1, -1, false, false, false}},
      {"black on grey", 0x70, false, None, {-1, -1, false, false, true}},
      {"white on black", 0x0F, false, None, {-1, -1, true, false, false}},
      {"white on blue", 0x1F, false, None, {-1, -1, true, false, true}},
      {"grey on dark grey", 0x87, false, None, {-1, -1, false, false, false}},
      {"blinking black on grey", 0xF0, true, None, {-1, -1, false, true, true}},
      // None: blue on black underlined, as on a monochrome adapter; on another background not.
      {"blue on black", 0x01, false, None, {-1, -1, false, false, false, true}},
      {"bright blue on black", 0x09, false, None, {-1, -1, true, false, false, true}},
      {"blue on grey", 0x71, false, None, {-1, -1, false, false, true, false}},
      {"blue on black in 16 colours", 0x01, false, Sixteen, {4, 0, false, false, false, false}},
  };
  for (const Case& c : cases) {
    const TerminalStyle got = StyleForCell(c.attr, c.blink, c.depth);
    EXPECT_EQ(got, c.style) << c.what << " at depth " << static_cast<int>(c.depth) << ": foreground " << got.foreground
                            << ", background " << got.background << ", bold " << got.bold << ", blink " << got.blink
                            << ", reverse " << got.reverse << ", underline " << got.underline;
  }
}

}  // namespace
}  // namespace zt

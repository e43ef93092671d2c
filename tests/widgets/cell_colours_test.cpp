#include "widgets/cell_colours.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;

TEST(CellColours, DecodesAttributesOfBothDisplayKinds) {
  ProgramFixture f;
  struct Case {
    int colour;
    int attr;
    int fg;
    int bg;
  };
  const Case cases[] = {
      {1, 0x07, 7, 0}, {1, 0x70, 0, 7}, {1, 0xF0, 16, 7}, {1, 0x1F, 15, 1},
      {0, 0x07, 7, 0}, {0, 0x0F, 0, 7}, {0, 0x70, 0, 7},
  };
  for (const auto& c : cases) {
    f.program.settings.colour_display = c.colour;
    f.program.screen.SetColours(c.attr & 15, c.attr >> 4);
    f.program.screen.PrintAt(10, 10, "a");
    const CellColours colours = GetCellColours(UiOf(f.program), 10, 10);
    EXPECT_EQ(colours.foreground, c.fg) << c.attr;
    EXPECT_EQ(colours.background, c.bg) << c.attr;
  }
}

TEST(UseCellColours, TakesTheColoursOfACell) {
  ProgramFixture f;
  f.program.screen.SetColours(14, 1);
  f.program.screen.PrintAt(10, 10, "x");
  f.program.screen.SetColours(7, 0);
  UseCellColours(UiOf(f.program), 10, 10);
  EXPECT_EQ(f.program.screen.Foreground(), 14);
  EXPECT_EQ(f.program.screen.Background(), 1);
}

}  // namespace
}  // namespace zt

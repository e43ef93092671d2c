#include "menus/menu_drawing.h"

#include <gtest/gtest.h>

#include "menus/menus.h"
#include "support/program_fixture.h"
#include "widgets/boxes.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;  // the menus need no screens
using testing::Rows;

struct Drawing : ProgramFixture {
  Drawing() {
    LoadMenus(program.menus);
    program.screen.SetColours(7, 0);
    // A pattern under everything, so untouched cells show.
    for (int row = 1; row <= 24; ++row) program.screen.PrintAt(row, 1, std::string(80, '.'));
  }
};

TEST(DrawBox, FramesWithLineCharactersOnAColourDisplay) {
  Drawing f;
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 2, 3, 5, 7);
  // The inside is not touched.
  EXPECT_TRUE(f.Shows(Rows(1, 6).Columns(2, 8), R"(
.......
.┌───┐.
.│...│.
.│...│.
.└───┘.
.......
)"));
}

TEST(DrawBox, MonochromeFramesAreAscii) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 2, 3, 4, 7);
  EXPECT_TRUE(f.Shows(Rows(1, 5).Columns(2, 8), R"(
.......
.+---+.
.|...|.
.+---+.
.......
)"));
}

TEST(DrawBox, NarrowAndFlatFrames) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 2, 3, 4, 5);  // one column inside: nothing drawn
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 6, 3, 7, 6);  // height 1: the two edge rows only
  EXPECT_TRUE(f.Shows(Rows(1, 8).Columns(2, 7), R"(
......
......
......
......
......
.+--+.
.+--+.
......
)"));
}

TEST(ClearArea, FillsWithSpacesInTheCurrentColoursAndKeepsTheCursor) {
  Drawing f;
  f.program.screen.Locate(20, 30);
  f.program.screen.SetColours(15, 1);
  ClearArea(f.program.screen, 2, 3, 3, 5);
  ClearArea(f.program.screen, 5, 3, 6, 3);  // one column wide: not cleared
  EXPECT_TRUE(f.Shows(Rows(1, 7).Columns(2, 6), R"(
.....
.{1F:   }.
.{1F:   }.
.....
.....
.....
.....
)"));
  EXPECT_EQ(f.program.screen.CursorRow(), 20);
  EXPECT_EQ(f.program.screen.CursorColumn(), 30);
}

TEST(DrawWindow, FramesAndClearsTheInside) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawWindow(f.program.screen, FrameStyleFor(f.program.settings), 2, 10, 2, 6);
  EXPECT_TRUE(f.Shows(Rows(1, 5).Columns(9, 17), R"(
.........
.+-----+.
.|     |.
.+-----+.
.........
)"));
}

// Each pull-down over the pattern, with no item current: its frame, its items filling the
// inside, their hot keys bright.
TEST(DrawMenu, EveryPullDownStandsInItsPlace) {
  const struct {
    int code;
    testing::Block block;
    std::string_view drawn;
  } cases[] = {
      {10, Rows(2, 10).Columns(1, 12), R"(
............
.┌────────┐.
.│ {0F:L}oad   │.
.│ {0F:S}ave   │.
.│ {0F:C}ompare│.
.│ {0F:D}os    │.
.│ {0F:Q}uit   │.
.└────────┘.
............
)"},
      {20, Rows(2, 11).Columns(11, 26), R"(
................
.┌────────────┐.
.│ {0F:C}ommon     │.
.│ {0F:U}ser    ch │.
.│ {0F:I}TUsimp ch │.
.│ {0F:F}req. range│.
.│ {0F:M}ode       │.
.│ I{0F:n}fo.      │.
.└────────────┘.
................
)"},
      {30, Rows(2, 9).Columns(20, 34), R"(
...............
.┌───────────┐.
.│ {0F:P}C -> TR  │.
.│ PC <- {0F:T}R  │.
.│ {0F:R}S-232C   │.
.│ Co{0F:m}pare   │.
.└───────────┘.
...............
)"},
      {40, Rows(2, 6).Columns(30, 42), R"(
.............
.┌─────────┐.
.│ {0F:C}urrent │.
.└─────────┘.
.............
)"},
      {33, Rows(4, 9).Columns(32, 44), R"(
.............
.┌─────────┐.
.│ Port #{0F:1} │.
.│ Port #{0F:2} │.
.└─────────┘.
.............
)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Drawing f;
    FindMenu(f.program.menus, c.code)->header.current_item = 0;
    DrawMenu(UiOf(f.program), f.program.menus, c.code);
    EXPECT_TRUE(f.Shows(c.block, c.drawn));
  }
}

// File is current: 0 on 7 with its F in 15 on 7; the others 7 on 0 with hot keys in 15 on 0.
TEST(DrawMenu, TopMenuBarWithTitleAndColours) {
  Drawing f;
  DrawMenu(UiOf(f.program), f.program.menus, 0);
  EXPECT_TRUE(f.Shows(Rows(1, 4).Columns(1, 43), R"(
.┌TOP MENU───────────────────────────────┐.
.│.{70: }{7F:F}{70:ile  }... {0F:S}creen .. {0F:C}lone ... {0F:P}rint .│.
.└───────────────────────────────────────┘.
...........................................
)"));
  EXPECT_EQ(f.program.screen.Foreground(), 7);
  EXPECT_EQ(f.program.screen.Background(), 0);
}

TEST(DrawMenu, MonochromeHotKeyOfTheCurrentItemIsNotBright) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawMenu(UiOf(f.program), f.program.menus, 0);
  EXPECT_TRUE(f.Shows(Rows(1, 3).Columns(1, 43), R"(
.+TOP MENU-------------------------------+.
.|.{70: }F{70:ile  }... {0F:S}creen .. {0F:C}lone ... {0F:P}rint .|.
.+---------------------------------------+.
)"));
}

TEST(DrawMenu, HotKeyLettersAtTheirOffsets) {
  Drawing f;
  FindMenu(f.program.menus, 30)->header.current_item = 2;
  DrawMenu(UiOf(f.program), f.program.menus, 30);
  EXPECT_TRUE(f.Shows(Rows(4, 6).Columns(21, 33), R"(
│ {0F:P}C -> TR  │
│{70: PC <- }{7F:T}{70:R  }│
│ {0F:R}S-232C   │
)"));
  DrawMenu(UiOf(f.program), f.program.menus, 20);
  EXPECT_TRUE(f.Shows(Rows(9, 9).Columns(12, 25), R"(
│ I{0F:n}fo.      │
)"));
}

}  // namespace
}  // namespace zt

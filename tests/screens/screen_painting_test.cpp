#include "screens/screen_painting.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/screen_fixture.h"
#include "widgets/highlight.h"
#include "widgets/ui.h"

namespace zt::testing {
namespace {

TEST(ShowScreen, CommonFormStandsAtRowFourColumnTwo) {
  ScreenFixture f(61);
  // The form is painted in 7 on 0 out to the screen's right edge.
  EXPECT_TRUE(f.Shows(Rows(3, 7), R"(

 ╔[Common]═════════╤════════════╗╔═════════════════╤════════════╗
 ║ ITEM            │            ║║ ITEM            │            ║
 ╠═════════════════╪════════════╣╠═════════════════╪════════════╣
 ║ Tx meter        │  RF        ║║ Indication type │  FREQUENCY ║
)"));
  EXPECT_TRUE(f.Shows(Rows(21, 23), R"(
 ║ Busy timer[sec] │          5 ║║ Freq.program    │  RX ONLY   ║
 ╚═════════════════╧════════════╝╚═════════════════╧════════════╝

)"));
}

TEST(ShowScreen, EveryScreenShowsItsTitleLine) {
  const std::vector<std::pair<int, std::string>> titles = {{61, "[Common]"},     {62, "[User ch]"},
                                                           {63, "[ITUsimp ch]"}, {64, "[Freq. range]"},
                                                           {65, "[Mode]"},       {66, "[Info.]"}};
  for (const auto& [code, title] : titles) {
    ScreenFixture f(code);
    EXPECT_EQ(f.Text(4, 2, 1), "\xC9") << code;
    EXPECT_EQ(f.Text(4, 3, static_cast<int>(title.size())), title) << code;
  }
}

TEST(ShowScreen, LongTablesFillTheScreenDownToTheRowAboveTheMessageLine) {
  ScreenFixture f(62);
  EXPECT_TRUE(f.Shows(Rows(22, 25).Columns(1, 44), R"(
 ║  14 ║         │         │     │         ║
 ║  15 ║         │         │     │         ║
 ║  16 ║         │         │     │         ║
NONAME.RMX
)"));
}

TEST(ShowScreen, ClearsTheRowsBelowAShortForm) {
  ScreenFixture f(61);
  f.program.screen.PrintAt(23, 5, "left over");
  f.program.screen.PrintAt(24, 5, "message area");
  ShowScreen(ScreensOf(f.program), 61);
  // Only up to two rows above the bottom.
  EXPECT_TRUE(f.Shows(Rows(22, 24), R"(
 ╚═════════════════╧════════════╝╚═════════════════╧════════════╝

    message area
)"));
}

TEST(ShowScreen, ScrolledSidewaysTheTitleAndFrozenColumnsStay) {
  ScreenFixture f(62);
  ScreenTemplate& form = f.Form();
  form.left_column = 9;
  ShowScreen(ScreensOf(f.program), form);
  // Title fixed up to its "]", then the title from column 9 + 10 on; in the body the frozen
  // first column, then template columns 10 onwards.
  EXPECT_TRUE(f.Shows(Rows(4, 9).Columns(1, 44), R"(
 ╔[User ch]════════╤═════╤═════════╗
 ║x FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
 ║ [kHz] │   [kHz] │     │         ║
 ╠═══════╪═════════╪═════╪═════════╣
 ║2182.0 │  2182.0 │ USB │ DISTRES ║
 ║4125.0 │  4125.0 │ USB │ DS 4M   ║
)"));
}

TEST(ShowScreen, WithoutColoursTheFramesAreAscii) {
  ScreenFixture f(62, 0);
  EXPECT_TRUE(f.Shows(Rows(4, 8).Columns(1, 44), R"(
 +[User ch]------+---------+-----+---------+
 | CH  | Rx FREQ.| Tx FREQ.| MODE| COMMENT |
 |  No.|   [kHz] |   [kHz] |     |         |
 +-----+---------+---------+-----+---------+
 |   0 |  2182.0 |  2182.0 | USB | DISTRES |
)"));
}

TEST(ToggleHighlight, SwapsColoursAndRestoresThemOnTheSecondToggle) {
  const struct {
    int colour_display;
    std::string_view highlighted;
  } cases[] = {
      {1, " ║ M{70:ax u}ser ch No. │"},
      {0, " | M{70:ax u}ser ch No. |"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour_display);
    ScreenFixture f(61, c.colour_display);
    TextScreen& screen = f.program.screen;
    const std::string row = ScreenNotation(screen, Rows(10, 10));
    screen.Locate(3, 3);
    ToggleHighlight(UiOf(f.program), f.program.widgets.highlight, 10, 5, 4);
    EXPECT_TRUE(f.Shows(Rows(10, 10).Columns(1, 20), c.highlighted));
    EXPECT_EQ(screen.CursorRow(), 3);
    EXPECT_EQ(screen.CursorColumn(), 3);
    EXPECT_EQ(screen.Foreground(), 7);  // the colours the span had before
    ToggleHighlight(UiOf(f.program), f.program.widgets.highlight, 0, 0, 0);
    EXPECT_TRUE(f.Shows(Rows(10, 10), row));
  }
}

}  // namespace
}  // namespace zt::testing

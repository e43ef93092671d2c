#include "screens/screen_painting.h"

#include <gtest/gtest.h>

#include "screens/screen_fixture.h"

namespace zt::testing {
namespace {

TEST(ShowScreen, CommonFormStandsAtRowFourColumnTwo) {
  ScreenFixture f(61);
  EXPECT_EQ(f.Text(4, 1, 11), " \xC9[Common]\xCD");
  EXPECT_EQ(f.Text(5, 2, 8), "\xBA ITEM  ");
  EXPECT_EQ(f.Text(7, 2, 20), "\xBA Tx meter        \xB3\x20");
  EXPECT_EQ(f.Text(21, 2, 19), "\xBA Busy timer[sec] \xB3");
  EXPECT_EQ(static_cast<unsigned char>(f.program.screen.CharAt(22, 2)), 0xC8);
  // The form is painted in 7 on 0 out to the screen's right edge.
  EXPECT_EQ(AttributeRuns(f.program.screen, 4), "1-80:07");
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
  EXPECT_EQ(f.Text(8, 2, 7), "\xBA   0 \xBA");
  EXPECT_EQ(f.Text(24, 2, 7), "\xBA  16 \xBA");
  EXPECT_EQ(f.Text(25, 1, 10), "NONAME.RMX");
}

TEST(ShowScreen, ClearsTheRowsBelowAShortForm) {
  ScreenFixture f(61);
  f.program.screen.PrintAt(23, 5, "left over");
  f.program.screen.PrintAt(24, 5, "message area");
  ShowScreen(f.program, 61);
  EXPECT_EQ(f.Row(23), std::string(80, ' '));
  EXPECT_EQ(f.Text(24, 5, 12), "message area");  // only up to two rows above the bottom
}

TEST(ShowScreen, ScrolledSidewaysTheTitleAndFrozenColumnsStay) {
  ScreenFixture f(62);
  ScreenTemplate& form = f.Form();
  form.left_column = 9;
  ShowScreen(f.program, form);
  // Title fixed up to its "]", then the title from column 9 + 10 on.
  EXPECT_EQ(f.Text(4, 2, 12), "\xC9[User ch]\xCD\xCD");
  EXPECT_EQ(static_cast<unsigned char>(f.program.screen.CharAt(4, 27 - 9 + 2)), 0xD1);
  // Body: the frozen first column, then template columns 10 onwards.
  EXPECT_EQ(f.Text(8, 2, 1), "\xBA");
  EXPECT_EQ(f.Text(8, 3, 30), f.SheetLine(4).substr(9, 30));
  EXPECT_EQ(static_cast<unsigned char>(f.program.screen.CharAt(8, 17 - 9 + 2)), 0xB3);
}

TEST(ShowScreen, WithoutColoursTheFramesAreAscii) {
  ScreenFixture f(62, 0);
  EXPECT_EQ(f.Text(4, 2, 43), "+[User ch]------+---------+-----+---------+");
  EXPECT_EQ(f.Text(8, 2, 7), "|   0 |");
}

TEST(ToggleHighlight, SwapsColoursAndRestoresThemOnTheSecondToggle) {
  for (int colour_display : {1, 0}) {
    ScreenFixture f(61, colour_display);
    TextScreen& screen = f.program.screen;
    const std::string text = f.Row(10);
    screen.Locate(3, 3);
    ToggleHighlight(f.program, 10, 5, 4);
    EXPECT_EQ(AttributeRuns(screen, 10), "1-4:07 5-8:70 9-80:07") << colour_display;
    EXPECT_EQ(screen.CursorRow(), 3);
    EXPECT_EQ(screen.CursorColumn(), 3);
    EXPECT_EQ(screen.Foreground(), 7);  // the colours the span had before
    ToggleHighlight(f.program, 0, 0, 0);
    EXPECT_EQ(AttributeRuns(screen, 10), "1-80:07") << colour_display;
    EXPECT_EQ(f.Row(10), text);
  }
}

TEST(UseCellColours, TakesTheColoursOfACell) {
  ScreenFixture f(61);
  f.program.screen.SetColours(14, 1);
  f.program.screen.PrintAt(10, 10, "x");
  f.program.screen.SetColours(7, 0);
  UseCellColours(f.program, 10, 10);
  EXPECT_EQ(f.program.screen.Foreground(), 14);
  EXPECT_EQ(f.program.screen.Background(), 1);
}

}  // namespace
}  // namespace zt::testing

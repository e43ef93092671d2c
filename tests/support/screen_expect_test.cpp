#include "support/screen_expect.h"

#include <gtest/gtest.h>

#include <string>

namespace zt::testing {
namespace {

// A small screen: a framed title in 70, a blinking word in F0, a brace, grey on black elsewhere.
TextScreen Sample() {
  TextScreen screen(20, 4);
  screen.PrintAt(1, 2, "\xC9\xCD\xBB");
  screen.SetColours(0, 7);
  screen.PrintAt(2, 2, " Title ");
  screen.SetColours(16, 15);
  screen.PrintAt(2, 10, "ALARM");
  screen.SetColours(15, 15);
  screen.PrintAt(2, 15, "!");
  screen.SetColours(7, 0);
  screen.PrintAt(3, 3, "a{b}");
  return screen;
}

TEST(ScreenShows, ComparesTextAndAttributesRowByRow) {
  const TextScreen screen = Sample();
  EXPECT_TRUE(ScreenShows(screen, WholeScreen(), R"(
 ╔═╗
 {70: Title } {F0*:ALARM}{FF:!}
  a{{b}}

)"));
  EXPECT_FALSE(ScreenShows(screen, Rows(2, 2), " {70: Title } {F0:ALARM}{FF:!}")) << "not blinking";
  EXPECT_FALSE(ScreenShows(screen, Rows(2, 2), " {70: Title} {F0*:ALARM}{FF:!}")) << "one cell less in 70";
  EXPECT_FALSE(ScreenShows(screen, Rows(2, 2), " {70: Title } {F0*:ALARM}{FF:?}")) << "another character";
}

TEST(ScreenShows, ABlockOfColumnsIsReadFromItsLeftColumn) {
  const TextScreen screen = Sample();
  EXPECT_TRUE(ScreenShows(screen, Rows(2, 3).Columns(3, 8), R"(
{70:Title }
a{{b}}
)"));
  // Blanks in 07 at the end may be written or left out; blanks in another colour may not.
  EXPECT_TRUE(ScreenShows(screen, Rows(3, 3).Columns(3, 10), "a{{b}}    "));
  EXPECT_FALSE(ScreenShows(screen, Rows(2, 2).Columns(3, 8), "{70:Title}"));
}

// The failure shows the screen in the notation of the expectation, ready to paste.
TEST(ScreenShows, AMismatchShowsTheScreenReadyToPaste) {
  const TextScreen screen = Sample();
  const ::testing::AssertionResult result = ScreenShows(screen, Rows(1, 3), R"(
 ╔═╗
 {70: Title } {F0*:ALARM}
  a{{b}}
)");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("differs in row 2\n"), std::string::npos) << message;
  EXPECT_NE(message.find("The screen shows, rows 1 to 3, columns 1 to 20:\n"
                         "R\"(\n"
                         " ╔═╗\n"
                         " {70: Title } {F0*:ALARM}{FF:!}\n"
                         "  a{{b}}\n"
                         ")\"\n"),
            std::string::npos)
      << message;
  EXPECT_EQ(ScreenNotation(screen, Rows(2, 2).Columns(10, 20)), "{F0*:ALARM}{FF:!}\n");
}

TEST(ScreenShows, AnExpectationThatCannotBeReadFails) {
  const TextScreen screen = Sample();
  const char* const unreadable[] = {
      " {70: Title ",           // a run not closed
      " {7: Title }",           // one hexadecimal digit
      " {70 Title }",           // no colon
      "  a{b}",                 // a single brace
      "12345678901234567890X",  // wider than the screen
      "\n \n \n",               // two rows for one
  };
  for (const char* expected : unreadable) {
    const ::testing::AssertionResult result = ScreenShows(screen, Rows(2, 2), expected);
    EXPECT_FALSE(result) << expected;
    EXPECT_NE(std::string(result.message()).find("The screen shows"), std::string::npos) << expected;
  }
  EXPECT_FALSE(ScreenShows(screen, Rows(4, 5), "\n\n")) << "below the last row";
}

// Named looks: the same screen through a legend, and a marker whose colours are not the cell's.
TEST(ScreenShows, ALegendNamesTheLooks) {
  const TextScreen screen = Sample();
  const char* const legend = "{t:0 on 7} {a:0 on 15 blinking} {w:15 on 15}";
  EXPECT_TRUE(ScreenShows(screen, Rows(2, 2), " {t: Title } {a:ALARM}{w:!}", legend));
  // Markers and attribute bytes mix.
  EXPECT_TRUE(ScreenShows(screen, Rows(2, 2), " {t: Title } {F0*:ALARM}{w:!}", legend));
  struct Case {
    const char* legend;
    const char* why;
  };
  const Case wrong[] = {
      {"{t:7 on 0} {a:0 on 15 blinking} {w:15 on 15}", "foreground and background swapped"},
      {"{t:0 on 7} {a:0 on 15} {w:15 on 15}", "not blinking"},
      {"{t:0 on 7} {a:0 on 15 blinking} {w:15 on 7}", "another background"},
  };
  for (const Case& c : wrong)
    EXPECT_FALSE(ScreenShows(screen, Rows(2, 2), " {t: Title } {a:ALARM}{w:!}", c.legend)) << c.why;
}

TEST(ScreenShows, ALegendThatCannotBeReadFails) {
  const TextScreen screen = Sample();
  const char* const unreadable[] = {
      "{t:0 on 16}",            // no such colour
      "{t:0 over 7}",           // not "on"
      "{t:0 on 7",              // not closed
      "{t:0 on 7} {t:1 on 7}",  // a marker named twice
      "{-:0 on 7}",             // not a letter or digit
      "{^:bar}",                // no such cursor shape
  };
  for (const char* legend : unreadable) {
    const ::testing::AssertionResult result =
        ScreenShows(screen, Rows(2, 2), " {70: Title } {F0*:ALARM}{FF:!}", legend);
    EXPECT_FALSE(result) << legend;
    EXPECT_NE(std::string(result.message()).find("The screen shows"), std::string::npos) << legend;
  }
  EXPECT_FALSE(ScreenShows(screen, Rows(2, 2), " {x: Title } {F0*:ALARM}{FF:!}", "{t:0 on 7}")) << "x unnamed";
}

// The caret marks the cursor's cell, takes none itself, and is looked at only when written.
TEST(ScreenShows, TheCaretMarksTheCursor) {
  TextScreen screen = Sample();
  screen.Locate(3, 4);
  screen.SetCursorShape(CursorShape::Underline);
  EXPECT_TRUE(ScreenShows(screen, Rows(3, 3), "  a^{{b}}"));
  EXPECT_TRUE(ScreenShows(screen, Rows(3, 3), "  a^{{b}}", "{^:underline}"));
  EXPECT_TRUE(ScreenShows(screen, Rows(3, 3), "  a{{b}}")) << "no mark: the cursor is not looked at";
  EXPECT_TRUE(ScreenShows(screen, Rows(1, 2), " ╔═╗\n {70: Title } {F0*:ALARM}{FF:!}", "{^:underline}"))
      << "the cursor outside the block";
  struct Case {
    const char* rows;
    const char* legend;
    const char* why;
  };
  const Case wrong[] = {
      {"  ^a{{b}}", "", "one cell to the left"},
      {"  a{{^b}}", "", "one cell to the right"},
      {"  a^{{b}}", "{^:block}", "another shape"},
      {"  a^{{b}}", "{^:hidden}", "hidden and marked"},
      {"  a{{b}}", "{^:hidden}", "visible, not hidden"},
      {"  a{{b}}", "{^:underline}", "inside the block, not marked"},
      {"  a^{{b}}^", "", "marked twice"},
  };
  for (const Case& c : wrong) EXPECT_FALSE(ScreenShows(screen, Rows(3, 3), c.rows, c.legend)) << c.why;
  screen.SetCursorShape(CursorShape::Hidden);
  EXPECT_FALSE(ScreenShows(screen, Rows(3, 3), "  a^{{b}}")) << "a hidden cursor is marked nowhere";
  EXPECT_TRUE(ScreenShows(screen, Rows(3, 3), "  a{{b}}", "{^:hidden}"));
}

TEST(ScreenShows, ACaretOnTheScreenIsWrittenTwice) {
  TextScreen screen(10, 1);
  screen.PrintAt(1, 1, "x^2");
  screen.Locate(1, 3);
  screen.SetCursorShape(CursorShape::Block);
  EXPECT_TRUE(ScreenShows(screen, WholeScreen(), "x^^^2"));
  EXPECT_FALSE(ScreenShows(screen, WholeScreen(), "x^^2^")) << "the cursor is on the 2, not after it";
  EXPECT_EQ(ScreenNotation(screen, WholeScreen(), "{^:block}"), "x^^^2\n");
  EXPECT_EQ(ScreenNotation(screen, WholeScreen()), "x^^2\n");
}

// A failure with a legend prints the screen with the legend's markers (a look it lacks in
// hexadecimal), the cursor where the screen has it, and the legend to paste with it.
TEST(ScreenShows, AMismatchWithALegendShowsItsMarkersAndTheCursor) {
  TextScreen screen = Sample();
  screen.Locate(2, 11);
  screen.SetCursorShape(CursorShape::Block);
  const ::testing::AssertionResult result =
      ScreenShows(screen, Rows(2, 2), " {t: Title } {F0*:^ALARM}{FF:!}", "{t:0 on 7} {^:underline}");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("the cursor should be an underline"), std::string::npos) << message;
  EXPECT_NE(message.find("R\"(\n {t: Title } {F0*:A^LARM}{FF:!}\n)\"\n"
                         "with the legend \"{t:0 on 7} {^:block}\"\n"
                         "(the cursor is at row 2, column 11, block)\n"),
            std::string::npos)
      << message;
  // Pasted back, it holds.
  EXPECT_TRUE(ScreenShows(screen, Rows(2, 2), " {t: Title } {F0*:A^LARM}{FF:!}", "{t:0 on 7} {^:block}"));
}

}  // namespace
}  // namespace zt::testing

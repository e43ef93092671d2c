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

}  // namespace
}  // namespace zt::testing

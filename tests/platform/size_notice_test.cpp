/*
 * Checks when a terminal counts as too small and how the notice saying so is fitted into it.
 */
#include "platform/size_notice.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(SizeNotice, TooSmallUnder80By20) {
  EXPECT_FALSE(TerminalTooSmall(80, 20));
  EXPECT_FALSE(TerminalTooSmall(132, 43));
  EXPECT_TRUE(TerminalTooSmall(79, 43));
  EXPECT_TRUE(TerminalTooSmall(132, 19));
}

TEST(SizeNotice, OneLineWhereItFitsElseBrokenAtBlanks) {
  using Lines = std::vector<std::string>;
  struct Case {
    int columns, rows;
    Lines lines;
  };
  // At 20 columns "zt5307 needs at" takes 15, and " least" would make 21, so the line breaks
  // there. At 5 columns a longer word is cut, not continued: "zt5307" becomes "zt530".
  const Case cases[] = {
      {79, 24, {"zt5307 needs at least 80 x 20: this terminal is 79 x 24"}},
      {120, 19, {"zt5307 needs at least 80 x 20: this terminal is 120 x 19"}},
      {20, 5, {"zt5307 needs at", "least 80 x 20: this", "terminal is 20 x 5"}},
      {20, 2, {"zt5307 needs at", "least 80 x 20: this"}},  // no more lines than rows
      {5, 40, {"zt530", "needs", "at", "least", "80 x", "20:", "this", "termi", "is 5", "x 40"}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeNoticeLines(c.columns, c.rows), c.lines) << c.columns << " x " << c.rows;
  }
}

}  // namespace
}  // namespace zt

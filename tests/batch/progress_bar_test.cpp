#include "batch/progress_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/test_platform.h"

namespace zt::batch {
namespace {

TEST(ProgressBar, ShowsBlocksPercentAndSecondsLeftAtTheLinesSpeed) {
  // 126 frames of 78 bytes at 4800 bits per second, ten bits a byte: 20.5 s.
  EXPECT_EQ(SecondsLeft(126, 4800), 21);
  EXPECT_EQ(SecondsLeft(1, 4800), 1);
  EXPECT_EQ(SecondsLeft(0, 4800), 0);
  EXPECT_EQ(ProgressLine("reading", 63, 126, SecondsLeft(63, 4800)),
            "reading  [###############---------------]   63/126   50%  11 s left");
  EXPECT_EQ(ProgressLine("writing", 126, 126, 0), "writing  [##############################]  126/126  100%  0 s left");
}

TEST(ProgressBar, RedrawsAtMostTenTimesASecondAndAlwaysTheLastBlock) {
  FakeClock clock;
  std::ostringstream terminal;
  ProgressBar bar(&terminal, clock, "reading", 126, 4800);
  for (int block = 1; block <= 126; ++block) {
    bar.Update(block);
    clock.Advance(20);  // faster than the line: five blocks in a tenth of a second
  }
  bar.Finish();
  const std::string drawn = terminal.str();
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '\r'), 26);  // blocks 1, 6, 11 ... 126
  EXPECT_NE(drawn.find("\rreading  [##############################]  126/126  100%  0 s left   \n"), std::string::npos);
}

TEST(ProgressBar, DrawsNothingWithoutATerminal) {
  FakeClock clock;
  ProgressBar bar(nullptr, clock, "reading", 126, 4800);
  std::ostringstream messages;
  bar.Update(5);
  bar.Interject("a message", messages);
  bar.Finish();
  EXPECT_EQ(messages.str(), "a message\n");
}

}  // namespace
}  // namespace zt::batch

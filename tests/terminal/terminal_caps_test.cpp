#include "terminal/terminal_caps.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(CursorStyles, FromTheDescriptionElseDecscusrForKnownTerminalsElseNone) {
  const std::string kBlock = "\x1b[1 q", kUnderline = "\x1b[3 q", kReset = "\x1b[0 q";
  const struct {
    const char* term;
    std::string block, underline, reset;  // as described by the terminal type
    std::string want_block, want_underline, want_reset;
  } cases[] = {
      {"mine", "B", "U", "R", "B", "U", "R"},
      {"mine", "B", "U", "", "B", "U", kReset},
      {"xterm-256color", "", "", "", kBlock, kUnderline, kReset},
      {"xterm", "", "", "", kBlock, kUnderline, kReset},
      {"tmux-256color", "", "", "", kBlock, kUnderline, kReset},
      {"rxvt-unicode-256color", "", "", "", kBlock, kUnderline, kReset},
      {"st-256color", "", "", "", kBlock, kUnderline, kReset},
      {"xterms", "", "", "", "", "", ""},
      {"stterm", "", "", "", "", "", ""},
      {"screen", "", "", "", "", "", ""},
      {"linux", "", "", "", "", "", ""},
      {"vt100", "", "", "", "", "", ""},
      {"", "", "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    const CursorStyles styles = CursorStylesFor(c.term, c.block, c.underline, c.reset);
    EXPECT_EQ(styles.block, c.want_block);
    EXPECT_EQ(styles.underline, c.want_underline);
    EXPECT_EQ(styles.reset, c.want_reset);
    EXPECT_EQ(styles.Available(), !c.want_block.empty());
  }
}

}  // namespace
}  // namespace zt

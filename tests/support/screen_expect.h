// Screen expectations that read like the screen.
//
// A block of the headless screen is written one line per row, as the screen shows it: each
// cell's CP437 character as its Unicode glyph (frames read as frames), and every run of cells
// whose look is not the usual grey on black (attribute 07) in braces after its attribute byte
// in hexadecimal, foreground in the low nibble, background in the high one. Rows 7 and 8,
// columns 2 to 33, of the Common screen with its first field highlighted:
//
//   EXPECT_TRUE(f.Shows(Rows(7, 8).Columns(2, 33), R"(
//   ║ Tx meter        │ {70: RF       } ║
//   ║ Tx power select │ low,mid,hi ║
//   )"));
//
// (in a test the rows start at the beginning of their source lines). "{F0*:...}" marks cells
// that blink. Blanks in 07 at the end of a row may be left out, and a brace that is on the
// screen is written twice. The line break right after R"( opens the rows and each row ends
// with its own; a single row may also be written without any, as in "{F0:ERROR: Out of paper}".
// On a mismatch the failure names the rows that differ and shows the block as the screen has
// it, in the same notation, ready to be pasted into the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text_screen.h"

namespace zt::testing {

// Rows and columns of the screen, counted from 1, both ends included; 0 as the last row or
// column stands for the screen's edge.
struct Block {
  int top = 1, left = 1, bottom = 0, right = 0;
  constexpr Block Columns(int first, int last) const { return Block{top, first, bottom, last}; }
};

constexpr Block Rows(int top, int bottom) { return Block{top, 1, bottom, 0}; }
constexpr Block WholeScreen() { return Block{}; }

// The block as the screen has it, in the notation above (without the surrounding R"( )").
std::string ScreenNotation(const TextScreen& screen, Block block);

// Success when the block of the screen shows `expected`, text and attributes alike.
::testing::AssertionResult ScreenShows(const TextScreen& screen, Block block, std::string_view expected);

}  // namespace zt::testing

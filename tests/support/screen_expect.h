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
//
// Looks may also be named: a legend maps a marker, one letter or digit, to colours written as
// "foreground on background" (DOS colours 0-15, "blinking" after them for a blinking cell),
// and a run is then written with its marker, "{h:...}":
//
//   EXPECT_TRUE(f.Shows(Rows(7, 7).Columns(2, 33), "║ Tx meter        │ {h: RF       } ║",
//                       "{h:0 on 7} {e:15 on 4 blinking}"));
//
// "^" marks the cursor: it stands in front of the cell the cursor is on, takes no cell itself,
// and asks for a visible cursor there (a caret on the screen is written "^^"). The legend may
// name the cursor's shape, "{^:underline}" or "{^:block}" (with no mark in the rows: a cursor
// of that shape outside the block), or ask for none, "{^:hidden}". Without a mark and without
// a cursor in the legend, the cursor is not looked at.
//
// On a mismatch the failure names the rows that differ and shows the block as the screen has
// it, in the same notation and with the same legend (looks it lacks in hexadecimal), the
// cursor marked when the expectation looks at it, ready to be pasted into the test.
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

// The block as the screen has it, in the notation above (without the surrounding R"( )"), with
// the markers of `legend`; the cursor is marked when the legend names it and it is visible
// inside the block.
std::string ScreenNotation(const TextScreen& screen, Block block, std::string_view legend = "");

// Success when the block of the screen shows `expected`, text and attributes alike, and the
// cursor where and as the expectation marks it.
::testing::AssertionResult ScreenShows(const TextScreen& screen, Block block, std::string_view expected,
                                       std::string_view legend = "");

}  // namespace zt::testing

// Code page 437, the character set of the PC text screen, and its Unicode equivalents.
#pragma once

#include <cstdint>
#include <string>

namespace zt {

// The glyph a PC shows for a CP437 code, control codes 1 to 31 and 127 included
// (smileys, card suits, arrows, the house); code 0 shows as a space.
char32_t Cp437ToUnicode(std::uint8_t code);

// The CP437 code that shows a Unicode character, or -1 when the code page has none.
// Code points below 128 map to themselves (ASCII), not to the glyphs of the control codes.
int UnicodeToCp437(char32_t code_point);

// For terminals without Unicode: the letter of the VT100 line-drawing set that draws the same
// shape (double lines become single ones), or 0 when there is none.
char Cp437LineDrawing(std::uint8_t code);
// For terminals without Unicode or line drawing: the nearest ASCII character.
char Cp437ToAscii(std::uint8_t code);

// UTF-8 encoding of one code point.
std::string Utf8(char32_t code_point);

}  // namespace zt

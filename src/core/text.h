// Small text helpers shared by every subsystem.
#pragma once

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

std::string Upper(std::string_view text);
std::string Trim(std::string_view text);                      // spaces removed at both ends
std::string TrimRight(std::string_view text);                 // spaces removed at the end
std::string PadTo(std::string_view text, std::size_t width);  // blank-padded or cut
std::string TwoDigits(int value);                             // "00" to "99"
// A paragraph broken at blanks into lines of at most `width` characters (a longer word is cut).
std::vector<std::string> WrapText(std::string_view text, std::size_t width);
// `pattern` with each "{}" replaced by the next of `values`; "{}" left over stay empty.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string> values);
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The value of a hexadecimal digit (either case), -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
// Up to `count` characters of a line from column `first` (columns count from 1, as on the
// screen); empty when `first` lies outside the line.
std::string ColumnSpan(std::string_view line, int first, int count);
// Text from outside (a CSV field, a file or device name) made safe to print on a terminal:
// control characters (C0, DEL and C1) and bytes that are not valid UTF-8 become "\xNN", so no
// escape sequence reaches the terminal; everything else stays as it is.
std::string ShownSafely(std::string_view text);
// A date and time as "YYYYMMDD-HHMMSS", for file names that sort by time.
std::string DateTimeStamp(const std::tm& time);

}  // namespace zt

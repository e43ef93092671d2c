// Two memories compared as a reader of the screens would: every field whose text differs,
// named by its screen, row and column, and the bytes no field of any screen shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "radio/screen_labels.h"

namespace zt {

struct RadioView;

struct FieldDifference {
  std::string screen;  // "User ch"
  std::string row;     // "7", "Tx 1st", or "value"
  std::string column;  // "Rx FREQ. [kHz]", or "value"
  // The field's text in each memory as wide as the field, in UTF-8 and in the screens'
  // characters (code page 437).
  std::string a;
  std::string b;
  std::string shown_a;
  std::string shown_b;
};

struct ByteDifference {
  int address = 0;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
};

struct MemoryComparison {
  std::vector<FieldDifference> fields;  // in screen order, row by row, left to right
  std::vector<ByteDifference> bytes;    // by address; only when asked for
  bool Equal() const { return fields.empty() && bytes.empty(); }
};

// Compares `a` with `b`. The field texts come from each memory as its screens read it, so the
// image check's repairs should be made first. With `with_bytes` the bytes whose differing bits
// no field of either memory shows are listed too.
MemoryComparison CompareMemories(RadioView a, RadioView b, bool with_bytes);
MemoryComparison CompareMemories(RadioView a, RadioView b, bool with_bytes, const std::vector<ScreenLabels>& screens);

// The differences one a line for the editor, in the screens' characters: the place, the
// field's name and both texts, the names lined up in columns:
//   "User ch 7  Rx freq  4125.0 | 4146.0"
//   "Common Scan type  MEMORY | OFF"
//   "Byte EF90  00 | 5A"
std::vector<std::string> ComparisonLines(const MemoryComparison& comparison);

// A column heading as a field's name: without its unit, in lower case after the first letter
// ("Rx FREQ. [kHz]" is "Rx freq"); empty for "value".
std::string FieldName(const std::string& heading);

}  // namespace zt

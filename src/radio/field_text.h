// The display text of every field of every screen, and how bad or missing data looks.
#pragma once

#include <cstdint>
#include <string>

#include "core/value_status.h"

namespace zt {

struct RadioView;

// The text of field `field_id` at 0-based `row` of the screen `screen_code` (61 to 66), for a
// field `width` characters wide (CP437 bytes). The caller shows at most `width` characters of
// it; the empty text leaves the screen line as it is. Drawing never changes the memory.
std::string FieldText(RadioView memory, int screen_code, int field_id, int row, int width);

// A frequency in kHz with `decimals` decimals, right-aligned in `width` columns with a trailing
// mark column: blank for a valid value, "?" for an out-of-range one; "Er:data" and blanks when
// the bytes are not packed decimal.
std::string FormatFrequency(int width, ValueStatus status, std::int32_t frequency, int decimals);

// A frequency in Hz as kHz with `decimals` decimals (0 to 3), the further digits cut off:
// 29999999 with 1 decimal is "29999.9".
std::string KilohertzText(std::int64_t hz, int decimals);

// CP437 205, the double horizontal line that fills a place with no field.
constexpr char kFillerChar = static_cast<char>(0xCD);

}  // namespace zt

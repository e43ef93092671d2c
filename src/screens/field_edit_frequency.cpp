// Frequency entry: channel frequencies, range edges and the way a typed kHz value is stored.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/program.h"
#include "screens/program_radio.h"
#include "core/text.h"
#include "platform/console.h"
#include "radio/range_tables.h"
#include "screens/field_edit_parts.h"
#include "screens/field_editing.h"

namespace zt {
namespace {

const std::string kFrequencyCharacters = ".0123456789 ";
constexpr std::int64_t kLargestFrequency = 99'999'999;

// The Hz value of a kHz text rounded to 1000 / steps Hz, halves upwards; nothing for a
// malformed text or a value not above 0.1 and below 100 000 kHz. Exact decimal arithmetic,
// so 2182.05 rounds up as written. Digits past the ninth decimal cannot move the rounding
// (every rounding boundary has at most four decimals) and only count as "something more".
std::optional<std::int64_t> ParseKilohertz(const std::string& text, int steps) {
  constexpr int kKeptDecimals = 9;
  const std::string trimmed = Trim(text);
  std::int64_t whole = 0;     // digits before the point
  std::int64_t fraction = 0;  // the first kKeptDecimals digits after it
  int decimals = 0;
  bool more = false;  // a non-zero digit beyond those
  bool point = false;
  for (char c : trimmed) {
    if (c == ' ') continue;
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    if (!point) {
      whole = std::min<std::int64_t>(whole * 10 + digit, 100'000);  // 100 000 or more fails anyway
    } else if (decimals < kKeptDecimals) {
      fraction = fraction * 10 + digit;
      ++decimals;
    } else if (digit != 0) {
      more = true;
    }
  }
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t digits = whole * scale + fraction;  // the number is digits / scale (+ more)
  // 0.1 < number < 100 000
  if (!(digits * 10 > scale || (digits * 10 == scale && more)) || !(digits < 100'000 * scale)) return std::nullopt;
  // floor(number * steps + 0.5) = floor((2 * digits * steps + scale) / (2 * scale))
  const std::int64_t units = (2 * digits * steps + scale) / (2 * scale);
  return units * (1000 / steps);
}

bool UsableLimits(std::int32_t lower, std::int32_t upper) { return lower <= upper && lower > 0 && upper > 0; }

std::optional<std::int32_t> CheckedFrequency(const std::string& text, std::int32_t lower, std::int32_t upper,
                                             int steps) {
  if (!UsableLimits(lower, upper) || steps <= 0 || 1000 % steps != 0) return std::nullopt;
  const auto hz = ParseKilohertz(text, steps);
  // Eight digits hold at most 99 999 999 Hz, whatever limits a caller gives.
  if (!hz || *hz < lower || *hz > upper || *hz > kLargestFrequency) return std::nullopt;
  return static_cast<std::int32_t>(*hz);
}

void WriteFrequency(Program& program, int address, std::int32_t hz) {
  program.image.WriteBytes(address, EncodeBcd(hz, 8));
}

constexpr int kChannelSteps = 10;  // 100 Hz
constexpr int kRangeSteps = 1000;  // 1 Hz

}  // namespace

bool StoreFrequency(Program& program, int address, const std::string& text, std::int32_t lower, std::int32_t upper,
                    int steps) {
  const auto hz = CheckedFrequency(text, lower, upper, steps);
  if (!hz) return false;
  WriteFrequency(program, address, *hz);
  return true;
}

bool StoreTxFrequency(Program& program, int address, const std::string& text, std::int32_t lower, std::int32_t upper,
                      int steps) {
  const auto hz = CheckedFrequency(text, lower, upper, steps);
  if (!hz || TxAllowed(RadioOf(program), *hz) <= 0) return false;
  WriteFrequency(program, address, *hz);
  return true;
}

void EditFrequencyField(FieldEdit& edit) {
  Program& program = edit.program;
  const int address = edit.where.address;
  const int field_id = edit.field_id;
  const int row = edit.row;

  std::string text;
  const std::string ending = EnterValue(edit, text, kFrequencyCharacters);
  for (char& c : text) {
    if (c == '?') c = ' ';
  }
  const bool entered = ending == keys::kEnter;
  const bool blank = Trim(text).empty();
  const auto clear = [&](int at) { program.image.WriteBytes(at, EmptyFrequency()); };

  switch (field_id) {
    case field::kUserRx:
    case field::kItuFrequency: {
      if (entered) {
        if (blank) {
          clear(address);
        } else if (field_id == field::kUserRx) {
          const RangeEntry& rx = program.radio.rx_range;
          StoreFrequency(program, address, text, rx.lower, rx.higher, kChannelSteps);
        } else {
          const RangeEntry& band = program.radio.itu_band_ranges[static_cast<std::size_t>(ItuBandOfRow(row))];
          StoreTxFrequency(program, address, text, band.lower, band.higher, kChannelSteps);
        }
      }
      // A channel without a receive frequency has no mode and no comment either.
      const int record = address - ChannelRecord::kRxOffset;
      if (IsEmptyFrequency(program.image.ReadBytes(record + ChannelRecord::kRxOffset, 4))) {
        program.image.WriteByte(record + ChannelRecord::kModeOffset, 0);
        program.image.WriteBytes(record + ChannelRecord::kCommentOffset,
                                 Bytes(static_cast<std::size_t>(ChannelRecord::kCommentLength), ' '));
      }
      break;
    }
    case field::kUserTx:
      if (entered) {
        if (blank) {
          clear(address);  // receive only
        } else {
          const RangeEntry& rx = program.radio.rx_range;
          StoreTxFrequency(program, address, text, rx.lower, rx.higher, kChannelSteps);
        }
      }
      break;
    case field::kLeftLower:
    case field::kLeftHigher:
      if (entered && !blank) {
        if (row == 0) {
          StoreFrequency(program, address, text, data::kRxEdgeLower, data::kRxEdgeUpper, kRangeSteps);
        } else {
          StoreFrequency(program, address, text, data::kTxEdgeLower, data::kTxEdgeUpper, kRangeSteps);
        }
      }
      RebuildRangeTables(RadioOf(program));
      break;
    case field::kTxLower:
    case field::kTxHigher:
      if (entered) {
        if (!blank) {
          StoreFrequency(program, address, text, data::kTxEdgeLower, data::kTxEdgeUpper, kRangeSteps);
        } else if (row > 0) {
          // A transmit range is present with both edges or not at all; the first must stay.
          const int lower = field_id == field::kTxLower ? address : address - 4;
          clear(lower);
          clear(lower + 4);
        }
      }
      RebuildRangeTables(RadioOf(program));
      break;
    default:
      break;
  }
}

}  // namespace zt

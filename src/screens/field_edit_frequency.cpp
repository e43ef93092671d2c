// Frequency entry: channel frequencies, range edges and the way a typed kHz value is stored.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/text.h"
#include "data/refusal_texts.h"
#include "platform/console.h"
#include "radio/field_table.h"
#include "radio/field_text.h"
#include "radio/range_tables.h"
#include "screens/field_edit_parts.h"
#include "screens/field_editing.h"
#include "screens/screen_context.h"
#include "screens/screen_radio.h"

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

// What became of a typed frequency.
enum class Entry { kValue, kOutside, kNoTransmit, kUnusableLimits };

struct Checked {
  Entry entry = Entry::kOutside;
  std::int32_t hz = 0;
};

Checked CheckFrequency(const std::string& text, std::int32_t lower, std::int32_t upper, int steps) {
  if (!UsableLimits(lower, upper) || steps <= 0 || 1000 % steps != 0) return {Entry::kUnusableLimits, 0};
  const auto hz = ParseKilohertz(text, steps);
  // Eight digits hold at most 99 999 999 Hz, whatever limits a caller gives.
  if (!hz || *hz < lower || *hz > upper || *hz > kLargestFrequency) return {Entry::kOutside, 0};
  return {Entry::kValue, static_cast<std::int32_t>(*hz)};
}

Checked CheckTxFrequency(const ScreenContext& context, const std::string& text, std::int32_t lower, std::int32_t upper,
                         int steps) {
  Checked checked = CheckFrequency(text, lower, upper, steps);
  if (checked.entry == Entry::kValue && TxAllowed(RadioOf(context), checked.hz) <= 0) {
    checked.entry = Entry::kNoTransmit;
  }
  return checked;
}

void WriteFrequency(const ScreenContext& context, int address, std::int32_t hz) {
  context.image.WriteBytes(address, EncodeBcd(hz, 8));
}

int DecimalsOf(int steps) { return steps >= 1000 ? 3 : steps >= 100 ? 2 : steps >= 10 ? 1 : 0; }

// The lowest value in kHz an entry within those limits can store ("30.0"), or the highest.
std::string StorableKilohertz(std::int32_t hz, int steps, bool lowest) {
  const std::int32_t unit = 1000 / steps;
  const std::int32_t storable = lowest ? (hz + unit - 1) / unit * unit : hz / unit * unit;
  return KilohertzText(storable, DecimalsOf(steps));
}

// Why an entry was not stored: the limits it broke, or the transmit ranges.
std::string RefusalReason(const ScreenContext& context, std::string_view name, const Checked& checked,
                          std::int32_t lower, std::int32_t upper, int steps) {
  switch (checked.entry) {
    case Entry::kUnusableLimits:
      return FillIn(data::kRefusedNoRxRange, {std::string(name)});
    case Entry::kNoTransmit:
      if (context.settings.general_coverage) {
        return FillIn(data::kRefusedOutsideTxLimits, {StorableKilohertz(data::kTxEdgeLower, steps, true),
                                                      StorableKilohertz(data::kTxEdgeUpper, steps, false)});
      }
      return FillIn(data::kRefusedNoTxRange, {KilohertzText(checked.hz, DecimalsOf(steps))});
    default:
      return FillIn(data::kRefusedOutside, {std::string(name), StorableKilohertz(lower, steps, true),
                                            StorableKilohertz(upper, steps, false) + " kHz"});
  }
}

// Stores the entry, or says why it was not stored.
void StoreOrRefuse(const ScreenContext& context, int address, const std::string& text, std::string_view name,
                   std::int32_t lower, std::int32_t upper, int steps, bool transmit) {
  const Checked checked =
      transmit ? CheckTxFrequency(context, text, lower, upper, steps) : CheckFrequency(text, lower, upper, steps);
  if (checked.entry == Entry::kValue) {
    WriteFrequency(context, address, checked.hz);
  } else {
    RefuseValue(context, RefusalReason(context, name, checked, lower, upper, steps));
  }
}

}  // namespace

bool StoreFrequency(const ScreenContext& context, int address, const std::string& text, std::int32_t lower,
                    std::int32_t upper, int steps) {
  const Checked checked = CheckFrequency(text, lower, upper, steps);
  if (checked.entry != Entry::kValue) return false;
  WriteFrequency(context, address, checked.hz);
  return true;
}

bool StoreTxFrequency(const ScreenContext& context, int address, const std::string& text, std::int32_t lower,
                      std::int32_t upper, int steps) {
  const Checked checked = CheckTxFrequency(context, text, lower, upper, steps);
  if (checked.entry != Entry::kValue) return false;
  WriteFrequency(context, address, checked.hz);
  return true;
}

void EditFrequencyField(FieldEdit& edit) {
  const ScreenContext& context = edit.context;
  const int address = edit.where.address;
  const FieldSpec& spec = edit.spec;
  const int row = edit.row;

  std::string text;
  const Key ending = EnterValue(edit, text, kFrequencyCharacters);
  for (char& c : text) {
    if (c == '?') c = ' ';
  }
  const bool entered = ending == keys::kEnter;
  const bool blank = Trim(text).empty();
  const auto clear = [&](int at) { context.image.WriteBytes(at, EmptyFrequency()); };
  const FrequencyLimits limits = FrequencyLimitsOf(spec, row, context.radio);
  const auto store = [&] {
    StoreOrRefuse(context, address, text, limits.name, limits.lower, limits.upper, limits.steps, spec.transmit);
  };

  switch (spec.kind) {
    case FieldKind::kChannelRx: {
      if (entered) {
        if (blank) {
          clear(address);
        } else {
          store();
        }
      }
      // A channel without a receive frequency has no mode and no comment either.
      const int record = address - ChannelRecord::kRxOffset;
      if (IsEmptyFrequency(context.image.ReadBytes(record + ChannelRecord::kRxOffset, 4))) {
        context.image.WriteByte(record + ChannelRecord::kModeOffset, 0);
        context.image.WriteBytes(record + ChannelRecord::kCommentOffset,
                                 Bytes(static_cast<std::size_t>(ChannelRecord::kCommentLength), ' '));
      }
      break;
    }
    case FieldKind::kChannelTx:
      if (entered) {
        if (blank) {
          clear(address);  // receive only
        } else {
          store();
        }
      }
      break;
    case FieldKind::kRangeEdge:
      if (entered) store();
      RebuildRangeTables(RadioOf(context));
      break;
    case FieldKind::kTxRangeEdge:
      if (entered) {
        if (!blank) {
          store();
        } else if (row == 0) {
          RefuseValue(context, FillIn(data::kRefusedFirstTxRange,
                                      {KilohertzText(data::kTxEdgeLower, 3), KilohertzText(data::kTxEdgeUpper, 3)}));
        } else {
          // A transmit range is present with both edges or not at all; the first must stay.
          const int lower = address - spec.offset;
          clear(lower);
          clear(lower + 4);
        }
      }
      RebuildRangeTables(RadioOf(context));
      break;
    default:
      break;
  }
}

}  // namespace zt

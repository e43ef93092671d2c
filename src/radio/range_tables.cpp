#include "radio/range_tables.h"

#include <algorithm>

#include "core/text.h"
#include "radio/field_directory.h"
#include "radio/radio_memory.h"

namespace zt {

namespace {

ValueStatus DecodeEdge(const MemoryImage& image, int address, std::int32_t lower, std::int32_t upper) {
  return DecodeBcdAt(image, address, data::kFrequencyLength, lower, upper).status;
}

// Both edges of a range judged against each other, the higher against the lower as judged.
RangeEntry JudgeEdges(ValueStatus lower, ValueStatus higher) {
  RangeEntry entry;
  entry.lower = WithinRange(lower, lower, higher);
  entry.higher = WithinRange(higher, entry.lower, higher);
  return entry;
}

bool IsDuplicate(const std::string& list, const std::string& indication) {
  const std::string wanted = Upper(Trim(indication));
  for (std::size_t at = 0; at < list.size(); at += data::kIndicationLength) {
    if (Upper(Trim(list.substr(at, data::kIndicationLength))) == wanted) return true;
  }
  return false;
}

}  // namespace

ValueStatus WithinRange(ValueStatus v, std::int32_t lower, std::int32_t higher) {
  if (v <= 0) return v;
  if (lower <= 0 || higher <= 0 || lower > higher) return status::kNotAllowed;
  if (v >= lower && v <= higher) return v;
  return status::kNotAllowed;
}

ValueStatus TxAllowed(const RadioView& memory, ValueStatus v) {
  if (v <= 0) return v;
  if (memory.general_coverage) return WithinRange(v, data::kTxEdgeLower, data::kTxEdgeUpper);
  for (const RangeEntry& range : memory.radio.tx_ranges) {
    if (WithinRange(v, range.lower, range.higher) > 0) return v;
  }
  return status::kNotAllowed;
}

bool RebuildRangeTables(RadioMemory memory) {
  MemoryImage& image = memory.image;
  RadioState& radio = memory.radio;
  bool valid = true;

  // Receive range.
  radio.rx_range = JudgeEdges(DecodeEdge(image, data::kRxRangeAddress, data::kRxEdgeLower, data::kRxEdgeUpper),
                              DecodeEdge(image, data::kRxRangeAddress + 4, data::kRxEdgeLower, data::kRxEdgeUpper));
  if (!(radio.rx_range.lower > 0 && radio.rx_range.higher > 0 && radio.rx_range.lower <= radio.rx_range.higher)) {
    valid = false;
  }

  // Every transmit and ITU band edge must lie within the receive range and the transmit limits;
  // a negative bound makes every such decode report unusable limits.
  const std::int32_t tx_lower =
      radio.rx_range.lower < 0 ? radio.rx_range.lower : std::max(data::kTxEdgeLower, radio.rx_range.lower);
  const std::int32_t tx_upper = std::min(data::kTxEdgeUpper, radio.rx_range.higher);

  // Transmit ranges: an ascending list without overlap, ended by the first missing range.
  bool ended = false;
  ValueStatus next_start = 1;
  for (int i = 0; i < data::kTxRangeCount; ++i) {
    const int address = data::kTxRangeBase + data::kRangeRecordSize * i;
    RangeEntry& entry = radio.tx_ranges[static_cast<std::size_t>(i)];
    if (ended) {
      image.WriteBytes(address, EmptyFrequency());
      image.WriteBytes(address + 4, EmptyFrequency());
      entry = {status::kNotBcd, status::kNotBcd};
      continue;
    }
    const bool lower_empty = IsEmptyFrequency(image.ReadBytes(address, data::kFrequencyLength));
    const bool higher_empty = IsEmptyFrequency(image.ReadBytes(address + 4, data::kFrequencyLength));
    if (lower_empty || higher_empty) {
      entry = {status::kNotBcd, status::kNotBcd};
      if (!lower_empty) {
        entry.lower = status::kNotAllowed;
        valid = false;
      }
      if (!higher_empty) {
        entry.higher = status::kNotAllowed;
        valid = false;
      }
      ended = true;
      if (i == 0) valid = false;  // the first transmit range must be present
      continue;
    }
    ValueStatus lower = DecodeEdge(image, address, tx_lower, tx_upper);
    const ValueStatus higher = DecodeEdge(image, address + 4, tx_lower, tx_upper);
    lower = WithinRange(lower, next_start, higher);
    entry = JudgeEdges(lower, higher);
    if (entry.lower > 0 && entry.higher > 0 && next_start > 0) {
      next_start = entry.higher + 1;
    } else {
      next_start = status::kNotAllowed;
      valid = false;
    }
  }

  // ITU band ranges: no empty form and no order between them.
  for (int b = 0; b < data::kItuBandCount; ++b) {
    const int address = data::kItuBandRangeBase + data::kRangeRecordSize * b;
    RangeEntry& entry = radio.itu_band_ranges[static_cast<std::size_t>(b)];
    entry =
        JudgeEdges(DecodeEdge(image, address, tx_lower, tx_upper), DecodeEdge(image, address + 4, tx_lower, tx_upper));
    if (entry.lower < 0 || entry.higher < 0) valid = false;
  }
  return valid;
}

bool RebuildModeTables(RadioMemory memory) {
  MemoryImage& image = memory.image;
  RadioState& radio = memory.radio;
  radio.indication_list_all.clear();
  radio.indication_list_valid.clear();
  radio.indication_list_rx.clear();
  bool valid = true;
  for (int m = 0; m < data::kModeCount; ++m) {
    const auto mode = static_cast<std::size_t>(m);
    if (image.GetBit(m, data::kModeRxEnableAddress) == 0) {
      image.ClearBit(m, data::kModeTxEnableAddress);  // a mode that may not receive may not transmit
      radio.mode_use[mode] = 0;
    } else {
      radio.mode_use[mode] = 1 + image.GetBit(m, data::kModeTxEnableAddress);
    }
    std::string indication =
        BytesToText(image.ReadBytes(data::kModeIndicationBase + data::kIndicationLength * m, data::kIndicationLength));
    ReplaceChars(indication, kIndicationAlphabet, " ", Replace::kNonMembers);
    if (Trim(indication).empty() || IsDuplicate(radio.indication_list_all, indication)) {
      indication = std::string("#") + static_cast<char>('0' + m) + "?";
      valid = false;
    } else {
      radio.indication_list_valid += indication;
      if (radio.mode_use[mode] > 0) radio.indication_list_rx += indication;
    }
    radio.indication_list_all += indication;
    radio.mode_indications[mode] = indication;
  }
  return valid;
}

}  // namespace zt

// Program-wide state of the radio data model: the range and mode tables derived from the
// memory image, rebuilt by RebuildRangeTables and RebuildModeTables (radio/range_tables.h).
#pragma once

#include <array>
#include <string>

#include "core/value_status.h"

namespace zt {

// One range's edges: a frequency in Hz when valid, otherwise a negative status
// (-1 marks a transmit range not in use).
struct RangeEntry {
  ValueStatus lower = 0;
  ValueStatus higher = 0;
};

struct RadioState {
  RangeEntry rx_range;                          // RxRange
  std::array<RangeEntry, 11> tx_ranges{};       // TxRanges, "Tx  1st" to "Tx 11th"
  std::array<RangeEntry, 8> itu_band_ranges{};  // ItuBandRanges, 4M to 25M
  // ModeUse by mode number: 0 may not receive, 1 receive only, 2 receive and transmit.
  std::array<int, 7> mode_use{};
  // ModeIndications: 3 characters each; "#m?" for a blank or repeated indication.
  std::array<std::string, 7> mode_indications{};
  std::string indication_list_all;    // the 7 indications joined in mode order
  std::string indication_list_valid;  // the valid indications only
  std::string indication_list_rx;     // the valid indications of modes that may receive
};

}  // namespace zt

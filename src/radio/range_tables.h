// The range and mode tables derived from the memory image (RadioState), their rebuilds and the
// transmit admission that channels and editing use.
#pragma once

#include <cstdint>

#include "core/value_status.h"

namespace zt {

struct RadioMemory;
struct RadioView;

// Rebuilds RxRange, TxRanges and ItuBandRanges; true when every range is valid. Erases the
// transmit ranges after the first missing one in the memory.
bool RebuildRangeTables(RadioMemory memory);
// Rebuilds ModeUse, ModeIndications and the indication lists; true when every indication is
// valid. Clears the transmit enable of each mode that may not receive in the memory.
bool RebuildModeTables(RadioMemory memory);

// `v` when it is a frequency that may be used for transmitting (inside a transmit range, or
// within the transmit limits with general coverage), -2 when it may not, `v` itself when it
// is zero or negative.
ValueStatus TxAllowed(const RadioView& memory, ValueStatus v);
// `v` when v <= 0 or lower <= v <= higher; -2 otherwise and whenever the limits are unusable.
ValueStatus WithinRange(ValueStatus v, std::int32_t lower, std::int32_t higher);

}  // namespace zt

// The check and repair of the memory image after a load or a receive and before a send;
// rebuilds the derived range and mode tables.
#pragma once

#include "core/error_numbers.h"

namespace zt {

struct RadioMemory;
class MemoryImage;

// Writes the identification, repairs the common settings and texts, rebuilds the range and
// mode tables and checks every channel. 0 when everything was valid, else the error number of
// the first area found wrong: 80 ranges, 83 mode indications, 81 user channels, 82 ITU simplex
// channels. Every step runs whatever an earlier one found.
err::ErrorCode CheckImage(RadioMemory memory);

// Clears "Freq.program" when it holds transmit without receive and sets the scan selector to
// CHANNEL when it is out of its limits (PROGRAM needs a frequency program). Part of
// CheckImage, and run after every edit since an edit of one can put the other out of bounds.
void RepairScanSettings(MemoryImage& image);

// True when no user channel had to be reported. Invalid channels above "Max user ch No." are
// emptied; channel 0 falls back to 2182.0 kHz.
bool CheckUserChannels(RadioMemory memory);
// True when no ITU simplex channel had to be reported; while "ITU ch use" is DISABLE invalid
// channels are emptied instead.
bool CheckItuChannels(RadioMemory memory);

}  // namespace zt

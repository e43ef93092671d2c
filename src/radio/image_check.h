// The check and repair of the memory image after a load or a receive and before a send;
// rebuilds the derived range and mode tables.
#pragma once

namespace zt {

struct RadioMemory;

// Writes the identification, repairs the common settings and texts, rebuilds the range and
// mode tables and checks every channel. 0 when everything was valid, else the error number of
// the first area found wrong: 80 ranges, 83 mode indications, 81 user channels, 82 ITU simplex
// channels. Every step runs whatever an earlier one found.
int CheckImage(RadioMemory memory);

// True when no user channel had to be reported. Invalid channels above "Max user ch No." are
// emptied; channel 0 falls back to 2182.0 kHz.
bool CheckUserChannels(RadioMemory memory);
// True when no ITU simplex channel had to be reported; while "ITU ch use" is DISABLE invalid
// channels are emptied instead.
bool CheckItuChannels(RadioMemory memory);

}  // namespace zt

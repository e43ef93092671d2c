// The column layout of CHIRP's generic CSV, in which the user channels travel to and from
// spreadsheets and other radios' channel plans: frequencies in MHz, the transmit frequency as
// Duplex and Offset, the mode as CHIRP names it and, in Emission, as this radio names it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

inline constexpr std::array<std::string_view, 15> kChirpColumns = {
    "Location", "Name",         "Frequency", "Duplex", "Offset", "Tone",    "rToneFreq", "cToneFreq",
    "DtcsCode", "DtcsPolarity", "Mode",      "TStep",  "Skip",   "Comment", "Emission"};

// The radio's own names of its modes 0 to 6 ("J3E" ... "A1A"), and CHIRP's for them.
std::string_view EmissionName(int mode);
std::string_view ChirpModeName(int mode);
// The mode an Emission or a CHIRP Mode names, whatever the letter case; none for a name this
// radio has no mode for (FM, NFM, DV ...).
std::optional<int> ModeOfEmission(std::string_view name);
std::optional<int> ModeOfChirpMode(std::string_view name);

// Hz as MHz with six decimals and a full stop ("4.125000"), whatever the locale.
std::string FormatMegahertz(std::int64_t hz);
// MHz written with digits and at most one full stop, blanks around allowed; decimals past the
// sixth must be zeros (the radio stores whole Hz). None for anything else.
std::optional<std::int64_t> ParseMegahertz(std::string_view text);

// One user channel as the CSV carries it.
struct ChannelEntry {
  int location = 0;
  std::string name;  // the comment without its trailing blanks
  std::int64_t rx_hz = 0;
  std::optional<std::int64_t> tx_hz;  // none: receive only
  int mode = 0;
};

// The header line and the record of a channel, as CHIRP writes an HF memory without tones.
std::string ChirpHeaderLine();
std::vector<std::string> ChirpFields(const ChannelEntry& channel);

}  // namespace zt

#include "radio/chirp_layout.h"

#include <cstdio>

#include "core/text.h"
#include "radio/csv.h"
#include "radio/emission_comment.h"

namespace zt {

namespace {

constexpr std::array<std::string_view, 7> kEmissions = {"J3E", "R3E", "H3E", "LSB", "J2B", "FSK", "A1A"};
constexpr std::array<std::string_view, 7> kChirpModes = {"USB", "USB", "AM", "LSB", "DIG", "FSK", "CW"};

// CHIRP's mode names this radio reads, with the mode each stands for (both J3E and R3E are
// upper sideband; a plain USB memory is J3E, the suppressed-carrier voice mode).
struct ChirpMode {
  std::string_view name;
  int mode;
};
constexpr std::array<ChirpMode, 7> kChirpModesRead = {
    {{"USB", 0}, {"AM", 2}, {"LSB", 3}, {"CW", 6}, {"FSK", 5}, {"RTTY", 5}, {"DIG", 4}}};

constexpr std::int64_t kHzPerMHz = 1'000'000;

}  // namespace

std::string_view EmissionName(int mode) {
  return mode >= 0 && mode < static_cast<int>(kEmissions.size()) ? kEmissions[static_cast<std::size_t>(mode)] : "";
}

std::string_view ChirpModeName(int mode) {
  return mode >= 0 && mode < static_cast<int>(kChirpModes.size()) ? kChirpModes[static_cast<std::size_t>(mode)] : "";
}

std::optional<int> ModeOfEmission(std::string_view name) {
  const std::string upper = Upper(Trim(name));
  for (std::size_t m = 0; m < kEmissions.size(); ++m) {
    if (upper == kEmissions[m]) return static_cast<int>(m);
  }
  return std::nullopt;
}

std::optional<int> ModeOfChirpMode(std::string_view name) {
  const std::string upper = Upper(Trim(name));
  for (const ChirpMode& entry : kChirpModesRead) {
    if (upper == entry.name) return entry.mode;
  }
  return std::nullopt;
}

std::string FormatMegahertz(std::int64_t hz) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(hz / kHzPerMHz),
                static_cast<long long>(hz % kHzPerMHz));
  return text;
}

std::optional<std::int64_t> ParseMegahertz(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  std::int64_t whole = 0;
  std::int64_t micro = 0;  // the first six decimals
  int decimals = 0;
  bool point = false;
  bool digits = false;
  for (char c : trimmed) {
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;
    digits = true;
    const int digit = c - '0';
    if (!point) {
      if (whole > 1'000'000) return std::nullopt;  // far above any frequency of the radio
      whole = whole * 10 + digit;
    } else if (decimals < 6) {
      micro = micro * 10 + digit;
      ++decimals;
    } else if (digit != 0) {
      return std::nullopt;  // finer than 1 Hz
    }
  }
  if (!digits) return std::nullopt;
  for (; decimals < 6; ++decimals) micro *= 10;
  return whole * kHzPerMHz + micro;
}

std::string ChirpHeaderLine() {
  return CsvRecordLine(std::vector<std::string>(kChirpColumns.begin(), kChirpColumns.end()));
}

std::vector<std::string> ChirpFields(const ChannelEntry& channel) {
  std::string duplex;
  std::string offset = FormatMegahertz(0);
  if (!channel.tx_hz) {
    duplex = "off";
  } else if (*channel.tx_hz != channel.rx_hz) {
    duplex = "split";
    offset = FormatMegahertz(*channel.tx_hz);
  }
  return {std::to_string(channel.location),
          channel.name,
          FormatMegahertz(channel.rx_hz),
          duplex,
          offset,
          "",
          "88.5",
          "88.5",
          "023",
          "NN",
          std::string(ChirpModeName(channel.mode)),
          "5.00",
          "",
          EmissionComment(channel.mode),
          std::string(EmissionName(channel.mode))};
}

}  // namespace zt

#include "radio/emission_comment.h"

#include "core/text.h"
#include "radio/chirp_layout.h"

namespace zt {

namespace {

constexpr std::string_view kKey = "EMISSION=";

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == ';' || c == '\t'; }

}  // namespace

std::string EmissionComment(int mode) {
  const std::string_view emission = EmissionName(mode);
  if (emission.empty()) return "";
  // The mode an import takes from CHIRP's Mode alone; DIG stands for no emission of its own.
  const std::string_view chirp = ChirpModeName(mode);
  const std::optional<int> implied = chirp == "DIG" ? std::nullopt : ModeOfChirpMode(chirp);
  if (implied == mode) return "";
  return "emission=" + std::string(emission);
}

std::optional<std::string> EmissionInComment(std::string_view comment) {
  const std::string upper = Upper(comment);
  for (std::size_t at = upper.find(kKey); at != std::string::npos; at = upper.find(kKey, at + 1)) {
    if (at > 0 && !IsSeparator(upper[at - 1])) continue;
    std::size_t end = at + kKey.size();
    while (end < upper.size() && !IsSeparator(upper[end])) ++end;
    return upper.substr(at + kKey.size(), end - at - kKey.size());
  }
  return std::nullopt;
}

}  // namespace zt

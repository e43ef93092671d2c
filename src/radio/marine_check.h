// The distress-and-safety check: what the user channels do on the frequencies the ITU Radio
// Regulations keep for distress and safety. It judges the sea's rules, not the radio's limits
// (those are the image check's), and changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/memory_image.h"

namespace zt {

enum class MarineSeverity {
  kFault,  // the channel breaks a rule of the Radio Regulations
  kNote,   // worth a look, not against a rule
};

struct MarineFinding {
  MarineSeverity severity = MarineSeverity::kNote;
  int channel = -1;            // the user channel, -1 for a finding about the whole plan
  std::int32_t frequency = 0;  // Hz; 0 for a finding about the whole plan
  std::string text;            // "J3E transmits on 8414.5 kHz, a DSC distress and safety frequency: ..."
};

// The findings of every user channel up to "Max user ch No.", in channel order, then those of
// the whole plan.
std::vector<MarineFinding> CheckMarine(const MemoryImage& image);
// The findings of one user channel only.
std::vector<MarineFinding> CheckMarineChannel(const MemoryImage& image, int channel);

// "fault" or "note".
std::string SeverityName(MarineSeverity severity);
// "channel 3, 8414.5 kHz: J3E transmits ..." or, for the whole plan, the text alone.
std::string FindingLine(const MarineFinding& finding);

}  // namespace zt

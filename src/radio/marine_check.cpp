#include "radio/marine_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/command_codes.h"
#include "radio/field_directory.h"
#include "radio/field_text.h"

namespace zt {

namespace {

// ITU Radio Regulations, Appendix 15, Table 15-1 (frequencies below 30 MHz): the frequencies of
// digital selective calling for distress and safety (GMDSS).
constexpr std::array<std::int32_t, 6> kDscFrequencies = {2'187'500, 4'207'500,  6'312'000,
                                                         8'414'500, 12'577'000, 16'804'500};
// Appendix 15, Table 15-1: the radiotelephony distress and safety frequencies of the HF bands
// (2182 kHz, the MF one, is channel 0's).
constexpr std::array<std::int32_t, 5> kVoiceFrequencies = {4'125'000, 6'215'000, 8'291'000, 12'290'000, 16'420'000};
// Appendix 15, Table 15-1: the narrow-band direct-printing (NBDP) distress and safety frequencies.
constexpr std::array<std::int32_t, 6> kNbdpFrequencies = {2'174'500, 4'177'500,  6'268'000,
                                                          8'376'500, 12'520'000, 16'695'000};
// Appendix 15, Table 15-1: 2182 kHz, the international distress and calling frequency of
// radiotelephony, which the radio keeps on channel 0.
constexpr std::int32_t kDistressCalling = 2'182'000;

constexpr std::int32_t kLargestFrequency = 99'999'999;

// The radio's modes 0 to 6 by their emissions.
constexpr std::array<std::string_view, 7> kModeNames = {"J3E", "R3E", "H3E", "LSB", "J2B", "FSK", "A1A"};
constexpr int kFskMode = 5;

bool IsVoice(int mode) { return mode >= 0 && mode <= 3; }  // J3E, R3E, H3E and LSB
bool IsVoiceOrTelex(int mode) { return IsVoice(mode) || mode == kFskMode; }

template <std::size_t N>
bool Holds(const std::array<std::int32_t, N>& list, std::optional<std::int32_t> hz) {
  return hz && std::find(list.begin(), list.end(), *hz) != list.end();
}

std::string Khz(std::int32_t hz) { return KilohertzText(hz, 1) + " kHz"; }

std::string Joined(std::span<const std::int32_t> list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += i + 1 == list.size() ? " or " : ", ";
    text += KilohertzText(list[i], 1);
  }
  return text + " kHz";
}

// A user channel's frequencies and mode as far as its bytes are numbers.
struct ChannelUse {
  std::optional<std::int32_t> rx;
  std::optional<std::int32_t> tx;
  int mode = -1;
};

std::optional<std::int32_t> FrequencyOf(const Bytes& bytes) {
  if (IsEmptyFrequency(bytes)) return std::nullopt;
  const BcdReading reading = DecodeBcd(bytes, 0, kLargestFrequency);
  if (reading.status < 0) return std::nullopt;
  return reading.value;
}

ChannelUse ReadChannelUse(const MemoryImage& image, int channel) {
  const ChannelRecord record = ChannelRecord::Read(image, UserChannelAddress(channel));
  ChannelUse use;
  use.rx = FrequencyOf(record.rx);
  if (!use.rx) return use;  // an empty channel neither receives nor transmits
  use.tx = FrequencyOf(record.tx);
  const BcdReading mode = DecodeBcd(Bytes{record.mode}, 0, static_cast<std::int32_t>(kModeNames.size()) - 1);
  if (mode.status >= 0) use.mode = mode.value;
  return use;
}

bool InUse(const MemoryImage& image, int channel) {
  return LocateField(image, code::kUserCh, field::kUserRx, channel).found;
}

void AddChannelFindings(const MemoryImage& image, int channel, std::vector<MarineFinding>& findings) {
  const ChannelUse use = ReadChannelUse(image, channel);
  if (channel == 0 && (use.rx != kDistressCalling || use.tx != kDistressCalling)) {
    // Appendix 15, Table 15-1: 2182 kHz is the distress frequency of radiotelephony; the
    // radio's channel 0 is its distress channel and keeps it both ways.
    const std::string rx = use.rx ? Khz(*use.rx) : "nothing";
    const std::string tx = use.tx ? Khz(*use.tx) : "nothing";
    findings.push_back({MarineSeverity::kFault, 0, use.rx.value_or(0),
                        "the distress channel receives " + rx + " and transmits " + tx + ", not 2182.0 kHz both ways"});
  }
  if (!use.rx || use.mode < 0) return;
  const std::string mode(kModeNames[static_cast<std::size_t>(use.mode)]);
  if (IsVoiceOrTelex(use.mode) && Holds(kDscFrequencies, use.tx)) {
    // Appendix 15, Table 15-1: these frequencies are for DSC distress and safety calls only.
    findings.push_back(
        {MarineSeverity::kFault, channel, *use.tx,
         mode + " transmits on " + Khz(*use.tx) + ", a DSC distress and safety frequency: DSC is not voice"});
  }
  if (IsVoice(use.mode)) {
    // Appendix 15, Table 15-1: these frequencies are for distress and safety traffic by NBDP.
    for (const std::optional<std::int32_t> hz : {use.rx, use.tx}) {
      if (!Holds(kNbdpFrequencies, hz)) continue;
      findings.push_back({MarineSeverity::kNote, channel, *hz,
                          mode + " voice on " + Khz(*hz) + ", an NBDP distress and safety frequency"});
      break;
    }
  }
}

}  // namespace

std::vector<MarineFinding> CheckMarine(const MemoryImage& image) {
  std::vector<MarineFinding> findings;
  bool voice_distress = false;
  for (int channel = 0; channel < data::kUserChannelCount && InUse(image, channel); ++channel) {
    AddChannelFindings(image, channel, findings);
    const ChannelUse use = ReadChannelUse(image, channel);
    voice_distress = voice_distress || Holds(kVoiceFrequencies, use.rx) || Holds(kVoiceFrequencies, use.tx);
  }
  if (!voice_distress) {
    // Appendix 15, Table 15-1: the HF radiotelephony distress and safety frequencies; a radio
    // for the open sea has them at hand.
    findings.push_back({MarineSeverity::kNote, -1, 0,
                        "no channel holds a voice distress and safety frequency (" + Joined(kVoiceFrequencies) + ")"});
  }
  return findings;
}

std::vector<MarineFinding> CheckMarineChannel(const MemoryImage& image, int channel) {
  std::vector<MarineFinding> findings;
  if (channel >= 0 && channel < data::kUserChannelCount && InUse(image, channel))
    AddChannelFindings(image, channel, findings);
  return findings;
}

std::string SeverityName(MarineSeverity severity) { return severity == MarineSeverity::kFault ? "fault" : "note"; }

std::string FindingLine(const MarineFinding& finding) {
  if (finding.channel < 0) return finding.text;
  std::string line = "channel " + std::to_string(finding.channel);
  if (finding.frequency > 0) line += ", " + Khz(finding.frequency);
  return line + ": " + finding.text;
}

}  // namespace zt

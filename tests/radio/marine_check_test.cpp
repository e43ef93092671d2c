#include "radio/marine_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "radio_fixture.h"

namespace zt::testing {
namespace {

// Modes by number as the channel record stores them.
constexpr int kJ3E = 0, kR3E = 1, kH3E = 2, kLSB = 3, kJ2B = 4, kFSK = 5, kA1A = 6;

struct MarineCheck : RadioTest {
  MarineCheck() { MakeLegal(); }  // channel 0 on 2182.0 kHz, channel 1 on 4125.0 kHz

  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const MarineFinding& f : CheckMarine(image)) lines.push_back(SeverityName(f.severity) + ": " + FindingLine(f));
    return lines;
  }
};

TEST_F(MarineCheck, ALegalPlanWithTheDistressFrequenciesHasNoFinding) { EXPECT_TRUE(CheckMarine(image).empty()); }

// Appendix 15, Table 15-1: the six DSC distress and safety frequencies; voice and telex may
// not transmit there, DSC's own J2B and Morse may, and receiving is no fault.
TEST_F(MarineCheck, VoiceOrTelexTransmittingOnADscFrequencyIsAFault) {
  struct Case {
    std::int64_t rx, tx;
    int mode;
    bool fault;
  };
  const Case cases[] = {
      {8'414'500, 8'414'500, kJ3E, true},  {2'187'500, 2'187'500, kR3E, true},   {4'207'500, 4'207'500, kH3E, true},
      {6'312'000, 6'312'000, kLSB, true},  {12'577'000, 12'577'000, kFSK, true}, {16'804'500, 16'804'500, kJ3E, true},
      {8'414'500, 8'414'500, kJ2B, false}, {8'414'500, 8'414'500, kA1A, false},  {8'414'500, -1, kJ3E, false},
      {8'414'500, 8'291'000, kJ3E, false}, {8'291'000, 8'414'500, kJ3E, true},   {8'414'600, 8'414'600, kJ3E, false},
  };
  for (const Case& c : cases) {
    PutUserChannel(7, c.rx, c.mode, "X", c.tx);
    const auto findings = CheckMarineChannel(image, 7);
    SCOPED_TRACE(std::to_string(c.rx) + "/" + std::to_string(c.tx) + " mode " + std::to_string(c.mode));
    if (!c.fault) {
      EXPECT_TRUE(findings.empty());
      continue;
    }
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].severity, MarineSeverity::kFault);
    EXPECT_EQ(findings[0].channel, 7);
    EXPECT_EQ(findings[0].frequency, c.tx);
    EXPECT_NE(findings[0].text.find("DSC is not voice"), std::string::npos) << findings[0].text;
  }
}

TEST_F(MarineCheck, TheLineNamesChannelFrequencyAndMode) {
  PutUserChannel(3, 8'414'500, kJ3E, "DSC 8M", 8'414'500);
  const std::vector<std::string> expected = {
      "fault: channel 3, 8414.5 kHz: J3E transmits on 8414.5 kHz, a DSC distress and safety frequency: DSC is not "
      "voice"};
  EXPECT_EQ(Lines(), expected);
}

TEST_F(MarineCheck, ChannelZeroMustBe2182BothWays) {
  struct Case {
    std::int64_t rx, tx;
    std::string line;
  };
  const Case cases[] = {
      {2'182'000, 2'182'000, ""},
      {2'182'000, 2'191'000,
       "fault: channel 0, 2182.0 kHz: the distress channel receives 2182.0 kHz and transmits 2191.0 kHz, not 2182.0 "
       "kHz both ways"},
      {4'125'000, 2'182'000,
       "fault: channel 0, 4125.0 kHz: the distress channel receives 4125.0 kHz and transmits 2182.0 kHz, not 2182.0 "
       "kHz both ways"},
      {2'182'000, -1,
       "fault: channel 0, 2182.0 kHz: the distress channel receives 2182.0 kHz and transmits nothing, not 2182.0 kHz "
       "both ways"},
  };
  for (const Case& c : cases) {
    PutUserChannel(0, c.rx, kJ3E, "DISTRES", c.tx);
    const auto lines = Lines();
    if (c.line.empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.line);
    }
  }
}

// Appendix 15, Table 15-1: the HF radiotelephony distress and safety frequencies.
TEST_F(MarineCheck, APlanWithoutAnyVoiceDistressFrequencyGetsANote) {
  PutUserChannel(1, 4'146'000, kJ3E, "X", 4'146'000);
  const std::vector<std::string> expected = {
      "note: no channel holds a voice distress and safety frequency (4125.0, 6215.0, 8291.0, 12290.0 or 16420.0 "
      "kHz)"};
  EXPECT_EQ(Lines(), expected);
  for (const std::int64_t hz : {4'125'000, 6'215'000, 8'291'000, 12'290'000, 16'420'000}) {
    PutUserChannel(1, hz, kJ3E, "X", -1);  // receiving one is enough
    EXPECT_TRUE(Lines().empty()) << hz;
  }
  // A channel above "Max user ch No." is not among the channels.
  PutUserChannel(1, 4'146'000, kJ3E, "X", 4'146'000);
  PutUserChannel(100, 4'125'000, kJ3E, "X", 4'125'000);
  Put(0xEF75, Bytes{0x00, 0x50});
  EXPECT_EQ(Lines(), expected);
}

// Appendix 15, Table 15-1: the NBDP distress and safety frequencies.
TEST_F(MarineCheck, VoiceOnAnNbdpFrequencyGetsANote) {
  for (const std::int64_t hz : {2'174'500, 4'177'500, 6'268'000, 8'376'500, 12'520'000, 16'695'000}) {
    PutUserChannel(9, hz, kLSB, "X", -1);
    const auto findings = CheckMarineChannel(image, 9);
    ASSERT_EQ(findings.size(), 1u) << hz;
    EXPECT_EQ(findings[0].severity, MarineSeverity::kNote);
    EXPECT_EQ(findings[0].frequency, hz);
    PutUserChannel(9, hz, kFSK, "X", hz);  // telex there is what the frequency is for
    EXPECT_TRUE(CheckMarineChannel(image, 9).empty()) << hz;
  }
  PutUserChannel(9, 4'146'000, kJ3E, "X", 8'376'500);
  const std::vector<std::string> expected = {
      "note: channel 9, 8376.5 kHz: J3E voice on 8376.5 kHz, an NBDP distress and safety frequency"};
  EXPECT_EQ(Lines(), expected);
}

TEST_F(MarineCheck, ChannelsAboveTheMaximumAndEmptyChannelsHaveNoFindings) {
  PutUserChannel(120, 8'414'500, kJ3E, "X", 8'414'500);
  Put(0xEF75, Bytes{0x01, 0x00});  // "Max user ch No." 100
  EXPECT_TRUE(CheckMarine(image).empty());
  EXPECT_TRUE(CheckMarineChannel(image, 120).empty());
  EXPECT_TRUE(CheckMarineChannel(image, 50).empty());
}

}  // namespace
}  // namespace zt::testing

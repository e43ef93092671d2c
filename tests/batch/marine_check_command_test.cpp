// check --marine and the JSON documents of check and dump: the findings of the
// distress-and-safety check with their exit status, and one document for many files.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "batch/batch_fixture.h"
#include "batch/commands.h"
#include "radio/field_directory.h"

namespace zt::testing {
namespace {

// A user channel of the sample memory: frequencies in Hz (-1 none), the mode by number.
void PutChannel(Bytes& memory, int channel, long rx_hz, long tx_hz, int mode, const std::string& comment) {
  const int address = 0xE020 + 16 * channel;
  Poke(memory, address, rx_hz < 0 ? Bytes{0xFF, 0xFF, 0xFF, 0xFF} : EncodeBcd(rx_hz, 8));
  std::string padded = comment;
  padded.resize(7, ' ');
  Bytes record{static_cast<std::uint8_t>(mode)};
  record.insert(record.end(), padded.begin(), padded.end());
  Poke(memory, address + 4, record);
  Poke(memory, address + 12, tx_hz < 0 ? Bytes{0xFF, 0xFF, 0xFF, 0xFF} : EncodeBcd(tx_hz, 8));
}

struct Fixture {
  const char* name;
  std::function<void(Bytes&)> make;
  int status;
  std::string report;  // the lines after the verdict, each after "FILE: "
};

class MarineFixture : public BatchFixture, public ::testing::WithParamInterface<Fixture> {};

TEST_P(MarineFixture, NamesEachFindingWithItsChannelAndFrequency) {
  Bytes memory = SampleRadioMemory();
  GetParam().make(memory);
  const std::string file = CloneFile("SHIP.RMX", memory);
  EXPECT_EQ(batch::RunCheck(invocation, {}, {file}, {true, false}), GetParam().status);
  std::string expected = file + ": legal\n";
  if (!GetParam().report.empty()) expected += file + ": " + GetParam().report + "\n";
  EXPECT_EQ(Out(), expected);
  EXPECT_EQ(Err(), "");
  // Without --marine the same file is judged by the image check alone.
  EXPECT_EQ(batch::RunCheck(invocation, {}, {file}), 0);
  EXPECT_EQ(Out(), file + ": legal\n");
}

INSTANTIATE_TEST_SUITE_P(
    Findings, MarineFixture,
    ::testing::Values(
        Fixture{"the_sample", [](Bytes&) {}, 0, ""},
        Fixture{"voice_on_dsc", [](Bytes& m) { PutChannel(m, 3, 8'414'500, 8'414'500, 0, "DSC 8M"); }, 1,
                "fault: channel 3, 8414.5 kHz: J3E transmits on 8414.5 kHz, a DSC distress and safety frequency: DSC "
                "is not voice"},
        Fixture{"telex_on_dsc", [](Bytes& m) { PutChannel(m, 4, 12'577'000, 12'577'000, 5, "TLX"); }, 1,
                "fault: channel 4, 12577.0 kHz: FSK transmits on 12577.0 kHz, a DSC distress and safety frequency: "
                "DSC is not voice"},
        Fixture{"dsc_on_dsc", [](Bytes& m) { PutChannel(m, 4, 12'577'000, 12'577'000, 4, "DSC"); }, 0, ""},
        Fixture{"channel_0_moved", [](Bytes& m) { PutChannel(m, 0, 2'182'000, 2'638'000, 0, "DISTRES"); }, 1,
                "fault: channel 0, 2182.0 kHz: the distress channel receives 2182.0 kHz and transmits 2638.0 kHz, not "
                "2182.0 kHz both ways"},
        Fixture{"no_voice_distress_frequency",
                [](Bytes& m) {
                  PutChannel(m, 1, 4'146'000, 4'146'000, 0, "SHIP 4M");
                  PutChannel(m, 2, 8'294'000, 8'294'000, 0, "SHIP 8M");
                },
                0,
                "note: no channel holds a voice distress and safety frequency (4125.0, 6215.0, 8291.0, 12290.0 or "
                "16420.0 kHz)"},
        Fixture{"voice_on_nbdp", [](Bytes& m) { PutChannel(m, 5, 6'268'000, -1, 1, "NBDP"); }, 0,
                "note: channel 5, 6268.0 kHz: R3E voice on 6268.0 kHz, an NBDP distress and safety frequency"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct VerdictsForScripts : BatchFixture {};

TEST_F(VerdictsForScripts, TheDefaultImageHasNoMarineFinding) {
  EXPECT_EQ(batch::RunCheck(invocation, {}, {invocation.default_image_path}, {true, false}), 0);
  EXPECT_EQ(Out(), invocation.default_image_path + ": legal\n");
}

TEST_F(VerdictsForScripts, CheckJsonIsOneDocumentForEveryFile) {
  Bytes faulty = SampleRadioMemory();
  PutChannel(faulty, 3, 8'414'500, 8'414'500, 0, "DSC 8M");
  Bytes illegal = SampleRadioMemory();
  Poke(illegal, 0xE020 + 16 * 3, {0x31, 0x00, 0x00, 0x00, 0x00, 'A', ' ', ' ', ' ', ' ', ' ', ' '});
  const std::string legal = CloneFile("LEGAL.RMX", SampleRadioMemory());
  const std::string fault = CloneFile("FAULT.RMX", faulty);
  const std::string bad = CloneFile("BAD.RMX", illegal);
  const std::string missing = tree.Path("MISSING.RMX");
  EXPECT_EQ(batch::RunCheck(invocation, {}, {legal, fault, bad, missing}, {true, true}), 3);
  EXPECT_EQ(Err(), "");

  const nlohmann::json document = nlohmann::json::parse(Out());
  const nlohmann::json& files = document.at("files");
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0].at("name"), legal);
  EXPECT_EQ(files[0].at("verdict"), "legal");
  EXPECT_TRUE(files[0].at("bad_fields").empty());
  EXPECT_TRUE(files[0].at("marine").empty());

  EXPECT_EQ(files[1].at("verdict"), "legal");
  ASSERT_EQ(files[1].at("marine").size(), 1u);
  const nlohmann::json& finding = files[1].at("marine")[0];
  EXPECT_EQ(finding.at("severity"), "fault");
  EXPECT_EQ(finding.at("channel"), 3);
  EXPECT_EQ(finding.at("frequency_khz"), 8414.5);
  EXPECT_EQ(finding.at("text"), "J3E transmits on 8414.5 kHz, a DSC distress and safety frequency: DSC is not voice");

  EXPECT_EQ(files[2].at("verdict"), "illegal data in [User ch]");
  const nlohmann::json expected_bad =
      nlohmann::json::parse(R"([{"screen":"User ch","row":"3","column":"Rx FREQ. [kHz]","text":"31000.0?"}])");
  EXPECT_EQ(files[2].at("bad_fields"), expected_bad);

  EXPECT_EQ(files[3].at("verdict"), "unreadable");
  EXPECT_NE(files[3].at("message").get<std::string>().find("cannot read " + missing), std::string::npos);
}

// A script reads every file's findings from the document; the status counts a fault only with
// --marine, as the lines do.
TEST_F(VerdictsForScripts, CheckJsonWithoutMarineHasTheFindingsButNoFaultStatusAndFileNamesOfAnyBytes) {
  Bytes faulty = SampleRadioMemory();
  PutChannel(faulty, 3, 8'414'500, 8'414'500, 0, "DSC 8M");
  const std::string odd = CloneFile("ODD\x89.RMX", faulty);
  EXPECT_EQ(batch::RunCheck(invocation, {}, {odd}, {false, true}), 0);
  const nlohmann::json document = nlohmann::json::parse(Out());
  EXPECT_EQ(document.at("files")[0].at("verdict"), "legal");
  ASSERT_EQ(document.at("files")[0].at("marine").size(), 1u);
  EXPECT_EQ(document.at("files")[0].at("marine")[0].at("channel"), 3);
  EXPECT_EQ(batch::RunCheck(invocation, {}, {odd}, {true, true}), 1);
  EXPECT_EQ(nlohmann::json::parse(Out()), document);
  // The lines name findings only with --marine.
  EXPECT_EQ(batch::RunCheck(invocation, {}, {odd}, {false, false}), 0);
  EXPECT_EQ(Out().find("fault"), std::string::npos);
}

TEST_F(VerdictsForScripts, DumpJsonOfManyFilesGivesEachFilesVerdictFindingsAndFields) {
  Bytes faulty = SampleRadioMemory();
  PutChannel(faulty, 3, 8'414'500, 8'414'500, 0, "DSC 8M");
  const std::string a = CloneFile("A.RMX", SampleRadioMemory());
  const std::string b = CloneFile("B.RMX", faulty);
  EXPECT_EQ(batch::RunDumpFiles(invocation, {}, {a, b}, true), 0);
  const nlohmann::json files = nlohmann::json::parse(Out()).at("files");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].at("name"), a);
  EXPECT_EQ(files[1].at("marine")[0].at("severity"), "fault");
  // Each file's fields are those a dump of it alone lists.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(batch::RunDump(invocation, {}, i == 0 ? a : b, true), 0);
    EXPECT_EQ(files[i].at("fields"), nlohmann::json::parse(Out())) << i;
  }
}

}  // namespace
}  // namespace zt::testing

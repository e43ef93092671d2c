// check: the verdict of the image check on each file, the fields marked bad, the exit status.
#include <gtest/gtest.h>

#include <functional>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

struct Fault {
  const char* name;
  std::function<void(Bytes&)> make;
  std::string report;  // after "FILE: "
};

class CheckedFault : public BatchFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(CheckedFault, GivesTheEditorsMessageAndTheFieldsTheScreensMark) {
  Bytes memory = SampleRadioMemory();
  GetParam().make(memory);
  const std::string file = CloneFile("BAD.RMX", memory);
  EXPECT_EQ(batch::RunCheck(invocation, {}, {file}), 1);
  EXPECT_EQ(Out(), file + ": " + GetParam().report);
  EXPECT_EQ(Err(), "");
}

INSTANTIATE_TEST_SUITE_P(
    CraftedFiles, CheckedFault,
    ::testing::Values(
        Fault{"receive_frequency_above_the_range",
              [](Bytes& m) {
                Poke(m, 0xE020 + 16 * 3, {0x31, 0x00, 0x00, 0x00, 0x00, 'A', ' ', ' ', ' ', ' ', ' ', ' '});
              },
              "illegal data in [User ch]\nUser ch\t3\tRx FREQ. [kHz]\t31000.0?\n"},
        Fault{"frequency_not_packed_decimal",
              [](Bytes& m) {
                Poke(m, 0xE020 + 16 * 2, {0x08, 0x2A, 0x10, 0x00});
              },
              "illegal data in [User ch]\nUser ch\t2\tRx FREQ. [kHz]\tEr:data \n"},
        Fault{"two_modes_with_one_indication",
              [](Bytes& m) {
                Poke(m, 0xEF5C, {'U', 'S', 'B'});
              },
              "illegal data in [MODE]\nMode\tJ2B\tINDICATION\t#4?\n"},
        Fault{"transmit_range_reversed",
              [](Bytes& m) {
                Poke(m, 0xEF08, {0x26, 0x17, 0x50, 0x00, 0x26, 0x10, 0x00, 0x00});
              },
              "illegal data in [Freq. range]\nFreq. range\tTx 11th\tlower edge[kHz]\t26175.000?\n"
              "Freq. range\tTx 11th\thigher edge[kHz]\t26100.000?\n"},
        Fault{"itu_channel_outside_its_band",
              [](Bytes& m) {
                Poke(m, 0xEA30, {0x06, 0x21, 0x00, 0x00});
              },
              "illegal data in [ITUsimp ch]\nITUsimp ch\t4-1\tFreq. [kHz]\t 6210.0?\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

using Check = BatchFixture;

TEST_F(Check, AFileThatEndsBeforeItsLastBlockIsNamedSoAndEndsWithOne) {
  const std::string legal = CloneFile("FLEET.RMX", SampleRadioMemory());
  // The header and the first ten data lines: the rest would come from the default image.
  const std::string text = Contents(legal);
  const std::string partial = TextFile("PART.RMX", text.substr(0, 10 + 10 * 72));
  const std::string empty = TextFile("EMPTY.RMX", "");
  const std::string header = TextFile("HEADER.RMX", "21320001\r\n");
  EXPECT_EQ(batch::RunCheck(invocation, {}, {legal, partial, empty, header}), 1);
  EXPECT_EQ(Out(), legal + ": legal\n" + partial + ": only 10 of 126 blocks\n" + empty + ": only 0 of 126 blocks\n" +
                       header + ": only 0 of 126 blocks\n");
  EXPECT_EQ(Err(), "");
}

TEST_F(Check, DumpRefusesAFileThatEndsBeforeItsLastBlock) {
  const std::string text = Contents(CloneFile("FLEET.RMX", SampleRadioMemory()));
  const std::string partial = TextFile("PART.RMX", text.substr(0, 10 + 39 * 72));
  EXPECT_EQ(batch::RunDump(invocation, {}, partial, false), 1);
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(Err(), "zt5307-batch: " + partial + ": only 39 of 126 blocks\n");
}

TEST_F(Check, AFileThatCannotBeReadOrIsNoCloneFileEndsWithThreeAfterTheOthers) {
  const std::string legal = CloneFile("FLEET.RMX", SampleRadioMemory());
  const std::string missing = tree.Path("MISSING.RMX");
  const std::string other = TextFile("OTHER.RMX", "21320002\r\n");
  Bytes bad = SampleRadioMemory();
  Poke(bad, 0xEF5C, {'U', 'S', 'B'});
  const std::string illegal = CloneFile("BAD.RMX", bad);
  EXPECT_EQ(batch::RunCheck(invocation, {}, {missing, illegal, other, legal}), 3);
  EXPECT_EQ(Out(), illegal + ": illegal data in [MODE]\nMode\tJ2B\tINDICATION\t#4?\n" + legal + ": legal\n");
  EXPECT_EQ(Err(), "zt5307-batch: cannot read " + missing + ": No such file or directory (File not found)\n" +
                       "zt5307-batch: " + other + " is not a clone file of this radio (Illegal format file)\n");
}

TEST_F(Check, GeneralCoverageJudgesTransmitFrequenciesByTheTransmitLimitsAlone) {
  Bytes memory = SampleRadioMemory();
  // Channel 3 transmits on 5 MHz, in no transmit range of the sample.
  Poke(memory, 0xE020 + 16 * 3,
       {0x05, 0x00, 0x00, 0x00, 0x00, 'A', ' ', ' ', ' ', ' ', ' ', ' ', 0x05, 0x00, 0x00, 0x00});
  const std::string file = CloneFile("GENE.RMX", memory);
  EXPECT_EQ(batch::RunCheck(invocation, {}, {file}), 1);
  EXPECT_EQ(Out(), file + ": illegal data in [User ch]\nUser ch\t3\tTx FREQ. [kHz]\t 5000.0?\n");
  EXPECT_EQ(batch::RunCheck(invocation, {false, true}, {file}), 0);
  EXPECT_EQ(Out(), file + ": legal\n");
}

TEST_F(Check, WithoutTheDefaultImageNoFileIsJudged) {
  invocation.default_image_path = tree.Path("385VS#01.INI");
  const std::string legal = CloneFile("FLEET.RMX", SampleRadioMemory());
  EXPECT_EQ(batch::RunCheck(invocation, {}, {legal, legal}), 3);
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(Err(), "zt5307-batch: cannot read " + invocation.default_image_path +
                       ": No such file or directory (File not found)\n");
}

}  // namespace
}  // namespace zt::testing

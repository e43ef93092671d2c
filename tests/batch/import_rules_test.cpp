// The import takes a value only where the User ch screen's field editor would, and otherwise
// writes nothing and names the line, the column and the reason.
#include <gtest/gtest.h>

#include <functional>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

constexpr char kHeader[] = "Location,Name,Frequency,Duplex,Offset,Mode,Emission\r\n";

struct RefusedRow {
  const char* name;
  std::string rows;     // after the header line
  std::string refusal;  // "LINE: COLUMN: reason"
  std::function<void(Bytes&)> tweak = nullptr;
};

class RefusedImport : public BatchFixture, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedImport, StopsWithLineColumnAndReasonAndWritesNothing) {
  const RefusedRow& c = GetParam();
  Bytes memory = SampleRadioMemory();
  if (c.tweak) c.tweak(memory);
  const std::string file = CloneFile("FLEET.RMX", memory);
  const std::string csv = TextFile("plan.csv", kHeader + c.rows);
  const std::string old = TextFile("OUT.RMX", "the old contents");
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, csv, old, false}), 1);
  EXPECT_EQ(Err(), csv + ":" + c.refusal + "\n");
  EXPECT_EQ(Contents(old), "the old contents");
  EXPECT_EQ(Out(), "");
}

void MaxUserChannel10(Bytes& memory) { Poke(memory, 0xEF75, {0x00, 0x10}); }
void LsbMayNotReceive(Bytes& memory) { memory[0xEF71 - 0xE000] &= static_cast<std::uint8_t>(~(1u << 3)); }

INSTANTIATE_TEST_SUITE_P(
    FieldEditorRules, RefusedImport,
    ::testing::Values(
        RefusedRow{"channel_past_160", "161,X,4.125000,,0.000000,USB,\r\n",
                   "2: Location: '161' is not a channel number from 0 to 160"},
        RefusedRow{"channel_not_a_number", "four,X,4.125000,,0.000000,USB,\r\n",
                   "2: Location: 'four' is not a channel number from 0 to 160"},
        RefusedRow{"channel_without_a_row", "20,X,4.125000,,0.000000,USB,\r\n",
                   "2: Location: channel 20 lies above \"Max user ch No.\" (10)", MaxUserChannel10},
        RefusedRow{"name_too_long", "5,ABCDEFGH,4.125000,,0.000000,USB,\r\n",
                   "2: Name: 'ABCDEFGH' is longer than 7 characters"},
        RefusedRow{"name_outside_the_alphabet", "5,\"A,B\",4.125000,,0.000000,USB,\r\n",
                   "2: Name: ',' is not in the comment alphabet (A-Z 0-9 blank ' ( ) * + - / < = > @)"},
        RefusedRow{"name_with_a_letter_of_another_script", "5,\xC3\x84RO,4.125000,,0.000000,USB,\r\n",
                   "2: Name: '\xC3\x84' is not in the comment alphabet (A-Z 0-9 blank ' ( ) * + - / < = > @)"},
        RefusedRow{"decimal_comma", "5,X,\"4,125\",,0.000000,USB,\r\n",
                   "2: Frequency: '4,125' is not a frequency in MHz (digits and a full stop, at most 1 Hz fine)"},
        RefusedRow{"finer_than_a_hertz", "5,X,4.1250005,,0.000000,USB,\r\n",
                   "2: Frequency: '4.1250005' is not a frequency in MHz (digits and a full stop, at most 1 Hz fine)"},
        RefusedRow{"above_the_receive_range", "5,X,30.000000,off,0.000000,USB,\r\n",
                   "2: Frequency: receive frequency 30.000000 MHz lies outside the receive range 0.030000 to "
                   "29.999999 MHz"},
        RefusedRow{"unknown_duplex", "5,X,4.125000,dup,0.000000,USB,\r\n",
                   "2: Duplex: 'dup' is none of split, off, + and - (or empty: transmit on Frequency)"},
        RefusedRow{"split_outside_every_transmit_range", "5,X,4.125000,split,5.000000,USB,\r\n",
                   "2: Offset: transmit frequency 5.000000 MHz lies in no transmit range of the Freq. range screen "
                   "(--gene allows 1.6 to 30 MHz; Duplex off makes the channel receive only)"},
        RefusedRow{"simplex_outside_every_transmit_range", "5,X,5.000000,,0.000000,USB,\r\n",
                   "2: Duplex: transmit frequency 5.000000 MHz lies in no transmit range of the Freq. range screen "
                   "(--gene allows 1.6 to 30 MHz; Duplex off makes the channel receive only)"},
        RefusedRow{"offset_below_zero", "5,X,4.125000,-,5.000000,USB,\r\n",
                   "2: Offset: an offset of 5.000000 MHz below 4.125000 MHz leaves no frequency"},
        RefusedRow{"chirp_mode_the_radio_lacks", "5,X,4.125000,,0.000000,FM,\r\n",
                   "2: Mode: 'FM' is no mode of this radio (USB, LSB, AM, CW, FSK, RTTY, DIG)"},
        RefusedRow{"unknown_emission", "5,X,4.125000,,0.000000,USB,F3E\r\n",
                   "2: Emission: 'F3E' is none of J3E, R3E, H3E, LSB, J2B, FSK and A1A"},
        RefusedRow{"no_mode", "5,X,4.125000,,0.000000,,\r\n", "2: Mode: no mode is given (Mode or Emission)"},
        RefusedRow{"mode_that_may_not_receive", "5,X,4.125000,off,0.000000,,LSB\r\n",
                   "2: Emission: LSB may not receive (Rx DISABLE on the Mode screen)", LsbMayNotReceive},
        RefusedRow{"channel_0_frequency_without_expert", "0,DISTRES,2.187500,,0.000000,USB,\r\n",
                   "2: Frequency: channel 0's frequencies may be changed only with --expert"},
        RefusedRow{"channel_0_receive_only", "0,DISTRES,2.182000,off,0.000000,USB,\r\n",
                   "2: Duplex: channel 0 cannot be receive only"},
        RefusedRow{"a_channel_twice", "5,X,4.125000,,0.000000,USB,\r\n5,Y,4.125000,,0.000000,USB,\r\n",
                   "3: Location: channel 5 is given already on line 2"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ImportRules : BatchFixture {
  int Import(const std::string& rows, const batch::Judgement& judgement = {}) {
    const std::string file = CloneFile("FLEET.RMX", SampleRadioMemory());
    const std::string csv = TextFile("plan.csv", kHeader + rows);
    out_file = tree.Path("OUT.RMX");
    return batch::RunImport(invocation, judgement, {file, csv, out_file, false});
  }
  // The channel's record in the file written, as hexadecimal text.
  std::string Record(int channel) {
    const std::string text = Contents(out_file);
    // Line 2 holds block E000: the information text and channel 0's record; 16 bytes a record.
    const int offset = 32 + 16 * channel;
    const std::size_t line_start = 10 + static_cast<std::size_t>(offset / 32) * 72;
    return text.substr(line_start + 6 + static_cast<std::size_t>(offset % 32) * 2, 32);
  }
  std::string out_file;
};

TEST_F(ImportRules, ChannelZeroTakesANewNameWithoutExpertWhenItsFrequenciesStay) {
  ASSERT_EQ(Import("0,Coast,2.182000,,0.000000,USB,\r\n"), 0) << Err();
  EXPECT_EQ(Record(0),
            "02182000"
            "00"
            "434F4153542020"
            "02182000");  // "COAST"
}

TEST_F(ImportRules, ChannelZeroTakesNewFrequenciesWithExpert) {
  ASSERT_EQ(Import("0,DISTRES,2.187500,,0.000000,USB,\r\n", {true, false}), 0) << Err();
  EXPECT_EQ(Record(0).substr(0, 8), "02187500");
}

TEST_F(ImportRules, GeneralCoverageLetsATransmitFrequencyLieOutsideTheTransmitRanges) {
  ASSERT_EQ(Import("5,X,5.000000,,0.000000,USB,\r\n", {false, true}), 0) << Err();
  EXPECT_EQ(Record(5),
            "05000000"
            "00"
            "58202020202020"
            "05000000");
}

TEST_F(ImportRules, FrequenciesKeepEveryHertz) {
  ASSERT_EQ(Import("5,X,4.125001,split,4.417999,USB,\r\n"), 0) << Err();
  EXPECT_EQ(Record(5),
            "04125001"
            "00"
            "58202020202020"
            "04417999");
}

TEST_F(ImportRules, AHeaderWithoutAFrequencyColumnIsRefused) {
  const std::string file = CloneFile("FLEET.RMX", SampleRadioMemory());
  const std::string csv = TextFile("plan.csv", "Location,Name,Mode\r\n5,X,USB\r\n");
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, csv, tree.Path("OUT.RMX"), false}), 1);
  EXPECT_EQ(Err(), csv +
                       ":1: Frequency: the header line has no such column; the columns expected are Location, "
                       "Frequency and Mode or Emission (Name, Duplex and Offset as well when given), in any order "
                       "and letter case, separated by commas, semicolons or tabs\n");
}

}  // namespace
}  // namespace zt::testing

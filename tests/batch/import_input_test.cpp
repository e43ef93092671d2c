// What the import takes from the outside: lists from spreadsheets of every locale (comma,
// semicolon or tab between the fields), nothing larger than a channel list can be, and text
// from the file that reaches the messages only with its control characters made visible.
#include <gtest/gtest.h>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

// The record of a user channel in a clone file, as hex digits.
std::string RecordHex(const std::string& clone_file, int channel) {
  const Bytes memory = MemoryOfCloneFile(clone_file);
  std::string hex;
  for (int i = 0; i < 16; ++i) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", memory[static_cast<std::size_t>(0x20 + 16 * channel + i)]);
    hex += digits;
  }
  return hex;
}

struct Separated {
  const char* name;
  std::string csv;
};

class SeparatedList : public BatchFixture, public ::testing::WithParamInterface<Separated> {};

// Channel 5: 4.417 MHz split to 4.125 MHz, USB, named "A;B\tC" needs no quotes in one layout and
// must keep its separator inside quotes in another; channel 6 receives only.
TEST_P(SeparatedList, ImportsTheSameChannels) {
  const std::string file = CloneFile("FLEET.RMX", SampleRadioMemory());
  const std::string csv = TextFile("plan.csv", GetParam().csv);
  const std::string written = tree.Path("OUT.RMX");
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, csv, written, false}), 0) << Err();
  EXPECT_EQ(Err(), "");
  EXPECT_EQ(RecordHex(written, 5),
            "04417000"
            "00"
            "434F4153542031"  // "COAST 1"
            "04125000");
  EXPECT_EQ(RecordHex(written, 6),
            "08200000"
            "05"
            "4E415654455820"  // "NAVTEX "
            "FFFFFFFF");
}

INSTANTIATE_TEST_SUITE_P(Locales, SeparatedList,
                         ::testing::Values(Separated{"comma",
                                                     "Location,Name,Frequency,Duplex,Offset,Mode\r\n"
                                                     "5,\"COAST 1\",4.417000,split,4.125000,USB\r\n"
                                                     "6,NAVTEX,8.200000,off,0.000000,RTTY\r\n"},
                                           Separated{"semicolon",
                                                     "Location;Name;Frequency;Duplex;Offset;Mode\r\n"
                                                     "5;COAST 1;4.417000;split;4.125000;USB\r\n"
                                                     "6;NAVTEX;8.200000;off;0.000000;RTTY\r\n"},
                                           Separated{
                                               "semicolon_with_every_field_quoted",
                                               "\"Location\";\"Name\";\"Frequency\";\"Duplex\";\"Offset\";\"Mode\"\n"
                                               "\"5\";\"COAST 1\";\"4.417000\";\"split\";\"4.125000\";\"USB\"\n"
                                               "\"6\";\"NAVTEX\";\"8.200000\";\"off\";\"0.000000\";\"RTTY\"\n"},
                                           Separated{"tab",
                                                     "Location\tName\tFrequency\tDuplex\tOffset\tMode\n"
                                                     "5\tCOAST 1\t4.417000\tsplit\t4.125000\tUSB\n"
                                                     "6\tNAVTEX\t8.200000\toff\t0.000000\tRTTY\n"},
                                           // Commas inside the fields of a semicolon list, and the other way round:
                                           // only the header line's separator splits.
                                           Separated{"semicolon_with_commas_inside",
                                                     "Location;Name;Frequency;Duplex;Offset;Mode;Comment\r\n"
                                                     "5;COAST 1;4.417000;split;4.125000;USB;\"coast, 4 MHz; day\"\r\n"
                                                     "6;NAVTEX;8.200000;off;0.000000;RTTY;weather, warnings\r\n"},
                                           Separated{"tab_with_separators_inside",
                                                     "Location\tName\tComment\tFrequency\tDuplex\tOffset\tMode\n"
                                                     "5\tCOAST 1\t\"a\tb;c,d\"\t4.417000\tsplit\t4.125000\tUSB\n"
                                                     "6\tNAVTEX\tx;y,z\t8.200000\toff\t0.000000\tRTTY\n"},
                                           Separated{"comma_with_semicolons_and_tabs_inside",
                                                     "Location,Name,Comment,Frequency,Duplex,Offset,Mode\r\n"
                                                     "5,COAST 1,\"a;b\tc,d\",4.417000,split,4.125000,USB\r\n"
                                                     "6,NAVTEX,x;y\tz,8.200000,off,0.000000,RTTY\r\n"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

const std::string kExpected =
    "; the columns expected are Location, Frequency and Mode or Emission (Name, Duplex and Offset as well when"
    " given), in any order and letter case, separated by commas, semicolons or tabs";

struct UnmatchedHeader {
  const char* name;
  std::string csv;
  std::string errors;  // after the file name, one refusal a line
};

class HeaderNotMatching : public BatchFixture, public ::testing::WithParamInterface<UnmatchedHeader> {};

TEST_P(HeaderNotMatching, NamesTheColumnsExpectedAndWritesNothing) {
  const std::string file = CloneFile("FLEET.RMX", SampleRadioMemory());
  const std::string csv = TextFile("plan.csv", GetParam().csv);
  const std::string old = TextFile("OUT.RMX", "the old contents");
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, csv, old, false}), 1);
  std::string expected;
  std::size_t at = 0;
  const std::string& errors = GetParam().errors;
  while (at < errors.size()) {
    const std::size_t end = errors.find('\n', at);
    expected += csv + ":" + errors.substr(at, end - at) + kExpected + "\n";
    at = end + 1;
  }
  EXPECT_EQ(Err(), expected);
  EXPECT_EQ(Contents(old), "the old contents");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderNotMatching,
    ::testing::Values(UnmatchedHeader{"no_frequency", "Location,Name,Mode\r\n5,X,USB\r\n",
                                      "1: Frequency: the header line has no such column\n"},
                      UnmatchedHeader{"other_names_semicolons", "Channel;Freq;Mode\r\n5;4.125;USB\r\n",
                                      "1: Location: the header line has no such column\n"
                                      "1: Frequency: the header line has no such column\n"},
                      UnmatchedHeader{"pipes_are_no_separator", "Location|Frequency|Mode\r\n5|4.125|USB\r\n",
                                      "1: Location: the header line has no such column\n"
                                      "1: Frequency: the header line has no such column\n"
                                      "1: Mode: the header line has neither a Mode nor an Emission column\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ImportInput : BatchFixture {
  std::string file = CloneFile("FLEET.RMX", SampleRadioMemory());
};

TEST_F(ImportInput, ACsvLargerThanOneMebibyteIsRefusedUnread) {
  const std::string head = "Location,Frequency,Mode\r\n5,4.125000,USB\r\n";
  // Blank lines past the bound: what would be a valid list if its size were not looked at.
  const std::string csv = TextFile("huge.csv", head + std::string(2 * 1024 * 1024, '\n'));
  const std::string old = TextFile("OUT.RMX", "the old contents");
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, csv, old, false}), 3);
  EXPECT_EQ(Err(), "zt5307-batch: " + csv + ": larger than 1 MiB: not a channel list\n");
  EXPECT_EQ(Contents(old), "the old contents");

  // Exactly 1 MiB is still read.
  const std::string padded = head + std::string(1024 * 1024 - head.size(), '\n');
  const std::string at_bound = TextFile("bound.csv", padded);
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, at_bound, old, false}), 0) << Err();
}

struct HostileField {
  const char* name;
  std::string rows;     // after a header line
  std::string refusal;  // as it must be printed
};

class HostileText : public BatchFixture, public ::testing::WithParamInterface<HostileField> {};

TEST_P(HostileText, ReachesStandardErrorWithItsControlCharactersAsHex) {
  const std::string file = CloneFile("FLEET.RMX", SampleRadioMemory());
  const std::string csv = TextFile("plan.csv", "Location,Name,Frequency,Duplex,Offset,Mode\r\n" + GetParam().rows);
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, csv, tree.Path("OUT.RMX"), false}), 1);
  const std::string printed = Err();
  EXPECT_EQ(printed, csv + ":" + GetParam().refusal + "\n");
  for (char c : printed) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HostileText,
    ::testing::Values(
        HostileField{"clear_screen_in_a_frequency", "5,X,\"\x1b[2J4.1\",,,USB\r\n",
                     "2: Frequency: '\\x1b[2J4.1' is not a frequency in MHz (digits and a full stop, at most 1 Hz "
                     "fine)"},
        HostileField{"bell_and_c1_in_a_mode", "5,X,4.125000,,,\"U\x07S\xC2\x9B\"\r\n",
                     "2: Mode: 'U\\x07S\\xc2\\x9b' is no mode of this radio (USB, LSB, AM, CW, FSK, RTTY, DIG)"},
        HostileField{"invalid_utf8_in_a_location", "\"\xFF\x1b]0;\",X,4.125000,,,USB\r\n",
                     "2: Location: '\\xff\\x1b]0;' is not a channel number from 0 to 160"},
        HostileField{"escape_in_a_name", "5,\"A\x1b\",4.125000,,,USB\r\n",
                     "2: Name: '\\x1b' is not in the comment alphabet (A-Z 0-9 blank ' ( ) * + - / < = > @)"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ImportInput, FileNamesInMessagesShowTheirControlCharactersAsHex) {
  const std::string csv = TextFile("plan.csv", "Location,Frequency,Mode\r\n5,4.125000,USB\r\n");
  const std::string missing = tree.Path("GONE\x1b[2J.RMX");
  EXPECT_EQ(batch::RunImport(invocation, {}, {missing, csv, tree.Path("OUT.RMX"), false}), 3);
  EXPECT_EQ(Err(), "zt5307-batch: cannot read " + tree.Path("GONE\\x1b[2J.RMX") +
                       ": No such file or directory (File not found)\n");

  const std::string hostile_csv = TextFile("bad\x1b[31m.csv", "Location,Frequency,Mode\r\nfive,4.125000,USB\r\n");
  EXPECT_EQ(batch::RunImport(invocation, {}, {file, hostile_csv, tree.Path("OUT.RMX"), false}), 1);
  EXPECT_EQ(Err(), tree.Path("bad\\x1b[31m.csv") + ":2: Location: 'five' is not a channel number from 0 to 160\n");

  EXPECT_EQ(batch::RunExport(invocation, {}, missing, std::nullopt), 3);
  EXPECT_EQ(Err(), "zt5307-batch: cannot read " + tree.Path("GONE\\x1b[2J.RMX") +
                       ": No such file or directory (File not found)\n");
}

}  // namespace
}  // namespace zt::testing

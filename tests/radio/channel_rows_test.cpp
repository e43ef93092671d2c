#include "radio/channel_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "radio/image_check.h"
#include "radio_fixture.h"

namespace zt::testing {
namespace {

struct ChannelRows : RadioTest {
  ChannelRows() {
    MakeLegal();
    Put(0xEF75, Bytes{0x00, 0x10});  // "Max user ch No." 10
    CheckImage(Memory());
  }
  std::vector<RowRefusal> Read(const std::string& text, RowLayout layout) {
    std::vector<CsvRecord> records;
    CsvProblem problem;
    EXPECT_TRUE(ReadCsv(text, records, problem, ChannelListSeparator(text))) << problem.reason;
    return ReadChannelRows(RowJudgement{Memory(), false, "/EXPERT", "/GENE"}, records, layout, entries);
  }
  std::vector<ChannelEntry> entries;
};

struct ReadCase {
  const char* name;
  std::string text;
  RowLayout layout;
  std::vector<int> locations;
  std::vector<std::int64_t> rx;
};

class RowsRead : public ChannelRows, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RowsRead, GiveTheChannelsOfTheRows) {
  const ReadCase& c = GetParam();
  const std::vector<RowRefusal> refusals = Read(c.text, c.layout);
  ASSERT_TRUE(refusals.empty()) << refusals.front().column << ": " << refusals.front().reason;
  std::vector<int> locations;
  std::vector<std::int64_t> rx;
  for (const ChannelEntry& entry : entries) {
    locations.push_back(entry.location);
    rx.push_back(entry.rx_hz);
  }
  EXPECT_EQ(locations, c.locations);
  EXPECT_EQ(rx, c.rx);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RowsRead,
                         ::testing::Values(ReadCase{"export_rows_without_their_header",
                                                    "3,A,4.125000,,0.000000,,88.5,88.5,023,NN,USB,5.00,,,J3E\n"
                                                    "7,B,8.291000,off,0.000000,,88.5,88.5,023,NN,LSB,5.00,,,LSB\n",
                                                    {false, 2},
                                                    {3, 7},
                                                    {4'125'000, 8'291'000}},
                                           ReadCase{"a_header_in_another_order",
                                                    "Frequency;Location;Emission\n6.215000;9;J3E\n2.187500;2;J3E\n",
                                                    {true, 5},
                                                    {9, 2},
                                                    {6'215'000, 2'187'500}},
                                           ReadCase{"no_location_column_fills_from_the_first_channel",
                                                    "Name\tFrequency\tMode\nA\t4.125000\tUSB\n\nB\t6.215000\tUSB\n",
                                                    {true, 5},
                                                    {5, 6},
                                                    {4'125'000, 6'215'000}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct RefusedCase {
  const char* name;
  std::string text;
  RowLayout layout;
  RowProblem problem;
  int channel;
  std::int64_t hz;
  std::string reason;
};

class RowsRefused : public ChannelRows, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RowsRefused, SayWhichChannelAndWhyAndGiveNoEntries) {
  const RefusedCase& c = GetParam();
  const std::vector<RowRefusal> refusals = Read(c.text, c.layout);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(refusals[0].problem, c.problem);
  EXPECT_EQ(refusals[0].channel, c.channel);
  EXPECT_EQ(refusals[0].hz, c.hz);
  EXPECT_EQ(refusals[0].reason, c.reason);
  EXPECT_TRUE(entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RowsRefused,
    ::testing::Values(
        RefusedCase{"transmit_outside_every_range",
                    "Location,Frequency,Mode\n1,4.125000,USB\n7,5.000000,USB\n",
                    {true, -1},
                    RowProblem::kTransmitRange,
                    7,
                    5'000'000,
                    "transmit frequency 5.000000 MHz lies in no transmit range of the Freq. range screen (/GENE allows "
                    "1.6 to 30 MHz; Duplex off makes the channel receive only)"},
        RefusedCase{"rows_past_the_maximum",
                    "Frequency,Mode\n4.125000,USB\n6.215000,USB\n",
                    {true, 10},
                    RowProblem::kAboveMax,
                    11,
                    0,
                    "channel 11 lies above \"Max user ch No.\" (10)"},
        RefusedCase{"channel_0_in_the_editors_words",
                    "Location,Frequency,Mode\n0,2.187500,USB\n",
                    {true, -1},
                    RowProblem::kOther,
                    0,
                    0,
                    "channel 0's frequencies may be changed only with /EXPERT"},
        RefusedCase{"receive_outside_the_range",
                    "Location,Frequency,Duplex,Mode\n4,40.000000,off,USB\n",
                    {true, -1},
                    RowProblem::kReceiveRange,
                    4,
                    40'000'000,
                    "receive frequency 40.000000 MHz lies outside the receive range 0.030000 to 29.999999 MHz"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ChannelRows, AHeaderNamesTwoKnownColumns) {
  EXPECT_TRUE(IsChannelHeader({1, {"Location", "Name", "Tone"}}));
  EXPECT_TRUE(IsChannelHeader({1, {"frequency", "MODE"}}));
  EXPECT_FALSE(IsChannelHeader({1, {"3", "A", "4.125000", "", "0.000000"}}));
}

}  // namespace
}  // namespace zt::testing

// The channel plans of the data folder against the ITU Radio Regulations, and `plan`.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "batch/batch_fixture.h"
#include "batch/commands.h"
#include "radio/csv.h"

namespace zt::testing {
namespace {

std::vector<CsvRecord> PlanRows(const std::string& plan) {
  std::ifstream in(ZT5307_SOURCE_DIR "/share/plans/" + plan + ".csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<CsvRecord> records;
  CsvProblem problem;
  EXPECT_TRUE(ReadCsv(text.str(), records, problem)) << plan << ": " << problem.reason;
  return records;
}

// The comment a channel gets: "ITU 401", "ITU1601" (seven characters at most).
std::string ChannelName(int channel) { return (channel < 1000 ? "ITU " : "ITU") + std::to_string(channel); }

double Khz(const std::string& mhz) { return std::round(std::stod(mhz) * 1e4) / 10; }

// Radio Regulations, Appendix 17, Part B, Section I: the table of single-sideband
// radiotelephony channels for duplex (two-frequency) operation, each band's first and last
// channel with the coast station's and the ship station's transmitting frequency (kHz).
struct BandEdges {
  const char* band;
  int first, last;
  double first_coast, first_ship, last_coast, last_ship;
};
constexpr BandEdges kAppendix17[] = {
    {"4", 401, 429, 4357.0, 4065.0, 4441.0, 4149.0},        {"6", 601, 608, 6501.0, 6200.0, 6522.0, 6221.0},
    {"8", 801, 837, 8719.0, 8195.0, 8827.0, 8303.0},        {"12", 1201, 1241, 13077.0, 12230.0, 13197.0, 12350.0},
    {"16", 1601, 1656, 17242.0, 16360.0, 17407.0, 16525.0}, {"18", 1801, 1815, 19755.0, 18780.0, 19797.0, 18822.0},
    {"22", 2201, 2253, 22696.0, 22000.0, 22852.0, 22156.0}, {"25", 2501, 2510, 26145.0, 25070.0, 26172.0, 25097.0},
};

// The ship receives what the coast station transmits and transmits on the ship frequency.
TEST(ChannelPlans, TheDuplexPlansHoldEveryChannelOfAppendix17FromTheFirstToTheLast) {
  for (const BandEdges& band : kAppendix17) {
    SCOPED_TRACE(band.band);
    const auto rows = PlanRows(std::string("itu-duplex-") + band.band);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(band.last - band.first + 2));  // with the header
    const auto& first = rows[1].fields;
    const auto& last = rows.back().fields;
    EXPECT_EQ(first[1], ChannelName(band.first));
    EXPECT_EQ(last[1], ChannelName(band.last));
    EXPECT_EQ(Khz(first[2]), band.first_coast);
    EXPECT_EQ(Khz(first[4]), band.first_ship);
    EXPECT_EQ(Khz(last[2]), band.last_coast);
    EXPECT_EQ(Khz(last[4]), band.last_ship);
    // Every channel between them, 3 kHz apart, as a split USB (J3E) channel.
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const auto& f = rows[r].fields;
      EXPECT_EQ(Khz(f[2]), band.first_coast + 3.0 * static_cast<double>(r - 1)) << r;
      EXPECT_EQ(Khz(f[4]), band.first_ship + 3.0 * static_cast<double>(r - 1)) << r;
      EXPECT_EQ(f[3], "split");
      EXPECT_EQ(f[14], "J3E");
    }
  }
}

// Radio Regulations, Appendix 15, Table 15-1: the distress and safety frequencies below 30 MHz.
TEST(ChannelPlans, TheDistressPlanHoldsTheFrequenciesOfAppendix15) {
  const auto rows = PlanRows("distress-safety");
  std::map<double, std::string> emissions;
  for (std::size_t r = 1; r < rows.size(); ++r) emissions[Khz(rows[r].fields[2])] = rows[r].fields[14];
  for (double khz : {2182.0, 4125.0, 6215.0, 8291.0, 12290.0, 16420.0}) EXPECT_EQ(emissions[khz], "J3E") << khz;
  for (double khz : {2187.5, 4207.5, 6312.0, 8414.5, 12577.0, 16804.5}) EXPECT_EQ(emissions[khz], "J2B") << khz;
  for (double khz : {2174.5, 4177.5, 6268.0, 8376.5, 12520.0, 16695.0}) EXPECT_EQ(emissions[khz], "FSK") << khz;
  EXPECT_EQ(emissions.size(), 18u);
  EXPECT_EQ(rows[1].fields[0], "0");  // 2182 kHz is channel 0's
}

struct PlanCommand : BatchFixture {};

TEST_F(PlanCommand, PrintsTheChosenChannelsInTheExportLayout) {
  batch::PlanRequest request{"itu-duplex", "4", 401, 410, std::nullopt};
  ASSERT_EQ(batch::RunPlan(invocation, request), 0) << Err();
  const std::string rows = Out();
  std::vector<CsvRecord> records;
  CsvProblem problem;
  ASSERT_TRUE(ReadCsv(rows, records, problem));
  ASSERT_EQ(records.size(), 11u);
  EXPECT_EQ(records[1].fields[1], "ITU 401");
  EXPECT_EQ(records.back().fields[1], "ITU 410");
  EXPECT_EQ(records.back().fields[0], "10");

  // --at renumbers the locations; an empty choice and an unknown plan are refused.
  request = {"itu-duplex", "16", 1655, std::nullopt, 150};
  ASSERT_EQ(batch::RunPlan(invocation, request), 0) << Err();
  EXPECT_EQ(Out(),
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,"
            "Comment,Emission\r\n"
            "150,ITU1655,17.404000,split,16.522000,,88.5,88.5,023,NN,USB,5.00,,,J3E\r\n"
            "151,ITU1656,17.407000,split,16.525000,,88.5,88.5,023,NN,USB,5.00,,,J3E\r\n");
  EXPECT_EQ(batch::RunPlan(invocation, {"itu-duplex", "4", 500, 510, std::nullopt}), 1);
  EXPECT_EQ(Err(), "zt5307-batch: channel plan itu-duplex-4 has no channel from 500 to 510\n");
  EXPECT_EQ(batch::RunPlan(invocation, {"itu-duplex", "5", std::nullopt, std::nullopt, std::nullopt}), 2);
  EXPECT_NE(Err().find("no channel plan itu-duplex-5; the plans are distress-safety, "), std::string::npos);
}

TEST_F(PlanCommand, EveryPlanImportsIntoTheDefaultImage) {
  const std::string image = invocation.default_image_path;
  for (const char* plan : {"distress-safety", "itu-duplex-4", "itu-duplex-6", "itu-duplex-8", "itu-duplex-12",
                           "itu-duplex-16", "itu-duplex-18", "itu-duplex-22", "itu-duplex-25"}) {
    SCOPED_TRACE(plan);
    const std::string written = tree.Path("OUT.RMX");
    EXPECT_EQ(batch::RunImport(invocation, {},
                               {image, ZT5307_SOURCE_DIR "/share/plans/" + std::string(plan) + ".csv", written, false}),
              0)
        << Err();
    EXPECT_EQ(batch::RunCheck(invocation, {}, {written}, {true, false}), 0) << Out();
    Out();
  }
}

// A plan is what export writes: imported over emptied channels, export gives its rows back as
// they are (the emission in the Comment where CHIRP's Mode does not tell it), so a plan goes
// through CHIRP as an export does.
TEST_F(PlanCommand, EveryPlanIsWhatExportWritesOfItsChannels) {
  const std::string image = invocation.default_image_path;
  for (const char* plan : {"distress-safety", "itu-duplex-4", "itu-duplex-16", "itu-duplex-25"}) {
    SCOPED_TRACE(plan);
    const std::string csv = ZT5307_SOURCE_DIR "/share/plans/" + std::string(plan) + ".csv";
    const std::string written = tree.Path("OUT.RMX");
    ASSERT_EQ(batch::RunImport(invocation, {}, {image, csv, written, true}), 0) << Err();
    ASSERT_EQ(batch::RunExport(invocation, {}, written, std::nullopt), 0) << Err();
    std::string exported = Out();
    std::ifstream in(csv, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The duplex plans start at channel 1; channel 0 stays the radio's distress channel.
    const std::string channel0 = "0,DISTRES,2.182000,,0.000000,,88.5,88.5,023,NN,USB,5.00,,,J3E\r\n";
    if (text.str().find(channel0) == std::string::npos) {
      const std::size_t at = exported.find(channel0);
      ASSERT_NE(at, std::string::npos) << exported;
      exported.erase(at, channel0.size());
    }
    EXPECT_EQ(exported, text.str());
  }
}

}  // namespace
}  // namespace zt::testing

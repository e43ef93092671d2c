#include <gtest/gtest.h>

#include "field_edit_fixture.h"
#include "platform/console.h"

namespace zt {
namespace {

using testing::EditingFixture;
using testing::Hz;
namespace k = keys;

constexpr int kChannel5 = 0xE020 + 16 * 5;

TEST(FrequencyEntry, ReceiveFrequencyOfAUserChannel) {
  struct Case {
    std::string typed;
    std::string want;  // the stored bytes
  };
  const std::string unchanged = "16420000";
  const std::vector<Case> cases = {
      {"2182\r", "02182000"},     {"21 82\r", "02182000"},  // blanks inside are ignored
      {" 2182.0 \r", "02182000"}, {"29999.9\r", "29999900"},
      {"29999.99\r", unchanged},  // rounds to 30000.0, above the range
      {"30\r", "00030000"},       {"0030\r", "00030000"},
      {"1.2.3\r", unchanged},                            // more than one point
      {"29.9\r", unchanged},                             // below the receive range
      {"30000\r", unchanged},                            // above it
      {".\r", unchanged},         {"0.1\r", unchanged},  // not above 0.1 kHz
      {"2182\x1b", unchanged},                           // Esc stores nothing
      {"2a1b8c2\r", "02182000"},                         // letters cannot be typed
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.Type(10, 5, c.typed);
    EXPECT_EQ(f.HexAt(kChannel5, 4), c.want) << c.typed;
  }
}

TEST(FrequencyEntry, LetterAsFirstKeyEndsTheEntryUnchanged) {
  EditingFixture f;
  f.Edit(10, 5, "a");
  EXPECT_EQ(f.HexAt(kChannel5, 16),
            "16420000"
            "00"
            "44532031364D20"
            "16420000");
  EXPECT_EQ(f.test.console.presents(), 0) << "no key was read";
}

TEST(FrequencyEntry, EnterEditsTheShownValue) {
  EditingFixture f;
  // "16420.0 " is shown; the cursor starts on its first character.
  f.Edit(10, 5, k::kEnter, {k::kDel, "2", k::kEnter});
  EXPECT_EQ(f.Shown(10, 5), "26420.0 ");
  EXPECT_EQ(f.HexAt(kChannel5, 4), "26420000");
}

TEST(FrequencyEntry, TheEntryIsTypedIntoTheFieldAndTheCursorGoesBack) {
  EditingFixture f;
  f.test.console.TypeText("218");
  f.program.menus.path = "62";
  f.program.screen.Locate(EditingFixture::kRow, EditingFixture::kColumn);
  EXPECT_THROW(EditField(ScreensOf(f.program), 10, 5, f.Shown(10, 5), ScriptKey("2")), KeysExhausted);
  EXPECT_EQ(f.Text(EditingFixture::kRow, EditingFixture::kColumn, 8), "2218    ");

  EditingFixture g;
  g.Type(10, 5, "2182\r");
  EXPECT_EQ(g.program.screen.CursorRow(), EditingFixture::kRow);
  EXPECT_EQ(g.program.screen.CursorColumn(), EditingFixture::kColumn);
  EXPECT_EQ(g.program.screen.Shape(), CursorShape::Hidden);
}

TEST(FrequencyEntry, TransmitFrequencyMustLieInATransmitRange) {
  struct Case {
    std::string typed;
    bool general_coverage;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"4125\r", false, "04125000"}, {"5000\r", false, "16420000"},  // between the 2nd and 3rd transmit range
      {"5000\r", true, "05000000"},                                  // any frequency of the transmit limits
      {"1500\r", true, "16420000"},                                  // below them
      {"29999\r", true, "29999000"},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.settings.general_coverage = c.general_coverage;
    f.Type(13, 5, c.typed);
    EXPECT_EQ(f.HexAt(kChannel5 + 12, 4), c.want) << c.typed << " " << c.general_coverage;
  }
}

TEST(FrequencyEntry, ReceiveFrequencyNeedsOnlyTheReceiveRange) {
  EditingFixture f;
  f.Type(10, 5, "5000\r");
  EXPECT_EQ(f.HexAt(kChannel5, 4), "05000000");
}

TEST(FrequencyEntry, UnusableReceiveRangeRefusesEveryChannelFrequency) {
  EditingFixture f;
  f.program.image.WriteBytes(0xEEB0, Hz(2'000'000));
  f.program.image.WriteBytes(0xEEB4, Hz(1'000'000));
  f.Rebuild();
  f.Type(10, 5, "1500\r");
  f.Type(13, 5, "1500\r");
  EXPECT_EQ(f.HexAt(kChannel5, 16),
            "16420000"
            "00"
            "44532031364D20"
            "16420000");
  EXPECT_EQ(f.program.screen.TextAt(25, 1, 51), "ERROR: Tx freq needs a valid range in [Freq. range]");
}

TEST(FrequencyEntry, ChannelZeroFrequenciesAreRestricted) {
  for (int field_id : {10, 13}) {
    EditingFixture f;
    f.program.menus.path = "62";
    f.program.screen.Locate(EditingFixture::kRow, EditingFixture::kColumn);
    EditField(ScreensOf(f.program), field_id, 0, f.Shown(field_id, 0), ScriptKey("4"));
    EXPECT_EQ(f.MessageLine().substr(0, 25), "ERROR: Edit is restricted");
    EXPECT_EQ(f.HexAt(0xE020, 16),
              "02182000"
              "00"
              "44495354524553"
              "02182000");
    EXPECT_EQ(f.program.screen.CursorRow(), EditingFixture::kRow);
    EXPECT_EQ(f.program.screen.CursorColumn(), EditingFixture::kColumn);

    EditingFixture expert;
    expert.program.settings.expert_mode = true;
    expert.Type(field_id, 0, "2187.5\r");
    EXPECT_EQ(expert.HexAt(0xE020 + (field_id == 10 ? 0 : 12), 4), "02187500");
    EXPECT_EQ(expert.MessageLine().substr(0, 10), "          ");
  }
}

TEST(FrequencyEntry, ChannelsAboveTheMaximumAreNotEdited) {
  EditingFixture f;
  f.program.image.WriteBytes(0xEF75, {0x00, 0x04});
  f.program.menus.path = "62";
  EditField(ScreensOf(f.program), 10, 5, "        ", ScriptKey("2"));
  EXPECT_EQ(f.HexAt(kChannel5, 4), "16420000");
}

constexpr int kItu41 = 0xEA30;
constexpr int kItu62 = 0xEA30 + 16 * 10;  // band 6M, channel 2: row 11

TEST(FrequencyEntry, ItuSimplexFrequencyMustLieInItsBandAndATransmitRange) {
  struct Case {
    int row;
    std::string typed;
    int address;
    std::string want;
  };
  const std::vector<Case> cases = {
      {11, "6227\r", kItu62, "06227000"},
      {11, "4149\r", kItu62, "FFFFFFFF"},  // not in the 6 MHz band
      {0, "4149\r", kItu41, "04149000"},
      {0, "4439\r", kItu41, "04146000"},  // above the band
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.Type(20, c.row, c.typed);
    EXPECT_EQ(f.HexAt(c.address, 4), c.want) << c.row << " " << c.typed;
  }
  EditingFixture f;
  f.program.image.WriteBytes(0xEF18, Hz(6'600'000));  // 6M band reaching beyond the 3rd range
  f.Rebuild();
  f.Type(20, 11, "6600\r");
  EXPECT_EQ(f.HexAt(kItu62, 4), "FFFFFFFF");
}

// A blank entry empties a frequency. Blanking the receive frequency empties the whole channel
// (mode 00, blank comment) while its transmit frequency stays shown; blanking the transmit
// frequency leaves a receive-only channel.
TEST(FrequencyEntry, BlankingAFrequency) {
  struct Shown {
    int field_id;
    std::string text;
  };
  struct Case {
    const char* what;
    int field_id, row, record;
    std::string want;  // the channel's record afterwards
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {"receive frequency of a user channel",
       10,
       5,
       kChannel5,
       "FFFFFFFF"
       "00"
       "20202020202020"
       "16420000",
       {{10, "        "}, {11, "   "}, {12, "       "}, {13, "16420.0?"}}},  // outside every transmit range
      {"transmit frequency of a user channel",
       13,
       5,
       kChannel5,
       "16420000"
       "03"
       "41424320202020"
       "FFFFFFFF",
       {{13, "        "}, {10, "16420.0 "}, {11, "LSB"}, {12, "ABC    "}}},
      {"frequency of an ITU simplex channel",
       20,
       0,
       kItu41,
       "FFFFFFFF"
       "00"
       "20202020202020"
       "FFFFFFFF",
       {{20, "        "}, {21, "   "}, {22, "       "}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditingFixture f;
    f.program.image.WriteBytes(c.record + 4, TextToBytes("\x03"
                                                         "ABC    "));  // mode 3, a comment
    f.Type(c.field_id, c.row, " \r");
    EXPECT_EQ(f.HexAt(c.record, 16), c.want);
    for (const Shown& shown : c.shown) EXPECT_EQ(f.Shown(shown.field_id, c.row), shown.text) << shown.field_id;
  }
}

TEST(FrequencyEntry, ItuChannelsAreNotEditedWhileTheirUseIsDisabled) {
  EditingFixture f;
  f.program.image.ClearBit(5, 0xEF70);
  f.program.menus.path = "63";
  EditField(ScreensOf(f.program), 20, 0, "  4146.0", ScriptKey("4"));
  EXPECT_EQ(f.HexAt(kItu41, 4), "04146000");
  EXPECT_EQ(f.test.console.presents(), 0);
}

TEST(RangeEntry, EveryRangeFieldIsRestricted) {
  const std::vector<std::pair<int, int>> fields = {{30, 0}, {31, 0}, {30, 3}, {31, 10}, {32, 0}, {33, 10}};
  for (const auto& [field_id, row] : fields) {
    EditingFixture f;
    const std::string before = f.HexAt(0xEEB0, 0xA0);
    f.program.menus.path = "64";
    EditField(ScreensOf(f.program), field_id, row, f.Shown(field_id, row), k::kEnter);
    EXPECT_EQ(f.MessageLine().substr(0, 25), "ERROR: Edit is restricted") << field_id << "/" << row;
    EXPECT_EQ(f.HexAt(0xEEB0, 0xA0), before);
    EXPECT_EQ(f.program.errors.message_pending, 79);
  }
}

TEST(RangeEntry, EdgesInExpertMode) {
  struct Case {
    int field_id;
    int row;
    std::string typed;
    int address;
    std::string want;
  };
  const std::vector<Case> cases = {
      {30, 0, "100\r", 0xEEB0, "00100000"},
      {30, 0, "29.999\r", 0xEEB0, "00030000"},      // below 30 kHz
      {31, 0, "29999.9995\r", 0xEEB4, "29999999"},  // no room for a tenth of a hertz
      {31, 0, "25000.0005\r", 0xEEB4, "25000001"},  // rounded to 1 Hz, halves upwards
      {30, 3, "4000.25\r", 0xEF10, "04000250"},
      {30, 3, "1599.999\r", 0xEF10, "04000000"},  // below the transmit limits
      {31, 10, "25300\r", 0xEF4C, "25300000"},
      {30, 3, " \r", 0xEF10, "04000000"},  // a band edge cannot be blank
      {30, 0, " \r", 0xEEB0, "00030000"},  // nor a receive edge
      {32, 1, "4100\r", 0xEEC0, "04100000"},
      {33, 0, "1500\r", 0xEEBC, "03999999"},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.settings.expert_mode = true;
    f.Type(c.field_id, c.row, c.typed);
    EXPECT_EQ(f.HexAt(c.address, 4), c.want) << c.field_id << "/" << c.row << " " << c.typed;
  }
}

TEST(RangeEntry, BlankingATransmitEdgeClearsTheWholeRangeButNotTheFirst) {
  EditingFixture f;
  f.program.settings.expert_mode = true;
  f.Type(32, 2, " \r");  // "Tx  3rd" lower edge
  EXPECT_EQ(f.HexAt(0xEEC8, 8), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(f.program.radio.tx_ranges[2].lower, -1);
  EXPECT_EQ(f.Shown(32, 2), "          ");

  f.Type(33, 1, " \r");  // "Tx  2nd" higher edge
  EXPECT_EQ(f.HexAt(0xEEC0, 8), "FFFFFFFFFFFFFFFF");

  f.Type(32, 0, " \r");  // "Tx  1st": nothing
  f.Type(33, 0, " \r");
  EXPECT_EQ(f.HexAt(0xEEB8, 8), "0160500003999999");
}

TEST(RangeEntry, EditedRangesRebuildTheTablesAndChannelsShowTheirNewStanding) {
  EditingFixture f;
  f.program.settings.expert_mode = true;
  EXPECT_EQ(f.Shown(13, 0), " 2182.0 ");
  // "Tx  1st" now ends below 2182 kHz: channel 0's transmit frequency is marked.
  f.Type(33, 0, "2000\r");
  EXPECT_EQ(f.program.radio.tx_ranges[0].higher, 2'000'000);
  EXPECT_EQ(f.Shown(13, 0), " 2182.0?");
  // ITU 4M now ends below channel 4-1.
  EXPECT_EQ(f.Shown(20, 0), " 4146.0 ");
  f.Type(31, 3, "4140\r");
  EXPECT_EQ(f.Shown(20, 0), " 4146.0?");
  // A receive range above 16420 kHz marks channel 5's receive frequency.
  f.Type(30, 0, "17000\r");
  EXPECT_EQ(f.Shown(10, 5), "16420.0?");
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

using testing::EditingFixture;

constexpr int kScratch = 0xEF90;  // bytes that no field interprets

TEST(StoreFrequency, ReadsRoundsAndJudgesTheTypedKilohertz) {
  struct Case {
    std::string text;
    std::int32_t lower, upper;
    int steps;
    std::string want;  // the bytes at the address afterwards; "" for nothing written
  };
  constexpr std::int32_t kMax = 2'147'483'647;
  const std::vector<Case> cases = {
      {"2182", 30'000, 29'999'999, 10, "02182000"},
      {"2182", 2'182'000, 2'182'000, 10, "02182000"},  // both limits inclusive
      {"2182", 0, 29'999'999, 10, ""},                 // unusable limits: zero,
      {"2182", -4, 29'999'999, 10, ""},                // a status code,
      {"2182", 2'000'000, 1'000'000, 10, ""},          // reversed
      {"2182", 30'000, -2, 10, ""},
      {"2182.05", 1, kMax, 10, "02182100"},
      {"2182.0499999999999999", 1, kMax, 10, "02182000"},  // just below the half
      {"2182.0500000000000001", 1, kMax, 10, "02182100"},
      {"2182.00000000000000000", 1, kMax, 10, "02182000"},  // longer than any field
      {"25000.0005", 1, kMax, 1000, "25000001"},
      {"25000.00049", 1, kMax, 1000, "25000000"},
      {"0.1", 1, kMax, 10, ""},  // not above 0.1 kHz
      {"0.1000000000001", 1, kMax, 10, "00000100"},
      {"0.15", 1, kMax, 10, "00000200"},
      {"99999.9", 1, kMax, 10, "99999900"},
      {"99999.99", 1, kMax, 10, ""},  // rounds to 100 000 kHz: no room in eight digits
      {"100000", 1, kMax, 10, ""},
      {"000002182", 1, kMax, 10, "02182000"},
      {" 2 1 8 2 . 5 ", 1, kMax, 10, "02182500"},
      {"2182.", 1, kMax, 10, "02182000"},
      {".5", 1, kMax, 1000, "00000500"},
      {"", 1, kMax, 10, ""},
      {".", 1, kMax, 10, ""},
      {"1.2.3", 1, kMax, 10, ""},
      {"2182-", 1, kMax, 10, ""},
      {"2182\t", 1, kMax, 10, ""},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.image.WriteBytes(kScratch, Bytes(4, 0xAA));
    const bool stored = StoreFrequency(ScreensOf(f.program), kScratch, c.text, c.lower, c.upper, c.steps);
    EXPECT_EQ(stored, !c.want.empty()) << c.text << " " << c.lower << "-" << c.upper;
    EXPECT_EQ(f.HexAt(kScratch, 4), c.want.empty() ? "AAAAAAAA" : c.want) << c.text;
  }
}

TEST(StoreTxFrequency, AddsTheTransmitAdmission) {
  struct Case {
    std::string text;
    bool general_coverage;
    std::int32_t lower;
    bool stored;
  };
  const std::vector<Case> cases = {
      {"4125", false, 30'000, true},     {"5000", false, 30'000, false},   // between two transmit ranges
      {"5000", true, 30'000, true},      {"1599.9", true, 30'000, false},  // below the transmit limits
      {"4125", false, 5'000'000, false},                                   // the caller's limits come first
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.settings.general_coverage = c.general_coverage;
    f.program.image.WriteBytes(kScratch, Bytes(4, 0xAA));
    EXPECT_EQ(StoreTxFrequency(ScreensOf(f.program), kScratch, c.text, c.lower, 29'999'999, 10), c.stored)
        << c.text << " " << c.general_coverage;
    EXPECT_EQ(f.HexAt(kScratch, 4) != "AAAAAAAA", c.stored) << c.text;
  }
}

}  // namespace
}  // namespace zt

#include "radio/range_tables.h"

#include <gtest/gtest.h>

#include "radio_fixture.h"

namespace zt::testing {
namespace {

TEST(WithinRange, PassesNonPositiveValuesAndJudgesTheRest) {
  struct Case {
    ValueStatus v;
    std::int32_t lower, higher;
    ValueStatus expected;
  };
  const Case cases[] = {
      {-1, 10, 20, -1}, {-3, 10, 20, -3}, {0, 10, 20, 0},  {15, 10, 20, 15}, {10, 10, 20, 10}, {20, 10, 20, 20},
      {9, 10, 20, -2},  {21, 10, 20, -2}, {15, 0, 20, -2}, {15, 10, -1, -2}, {15, 20, 10, -2}, {15, -2, 20, -2},
  };
  for (const auto& c : cases) EXPECT_EQ(WithinRange(c.v, c.lower, c.higher), c.expected) << c.v;
}

struct RangeTables : RadioTest {
  void SetUp() override { MakeLegal(); }
  void EmptyTx(int i) {
    Put(0xEEB8 + 8 * i, EmptyFrequency());
    Put(0xEEBC + 8 * i, EmptyFrequency());
  }
};

TEST_F(RangeTables, LegalRangesGiveTheirFrequencies) {
  EXPECT_TRUE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.rx_range.lower, 30'000);
  EXPECT_EQ(radio.rx_range.higher, 29'999'999);
  EXPECT_EQ(radio.tx_ranges[0].lower, 1'605'000);
  EXPECT_EQ(radio.tx_ranges[10].higher, 26'175'000);
  EXPECT_EQ(radio.itu_band_ranges[0].lower, 4'000'000);
  EXPECT_EQ(radio.itu_band_ranges[7].higher, 25'210'000);
}

TEST_F(RangeTables, BadReceiveRangeSpoilsTheHigherEdgeAndEveryTransmitEdge) {
  struct Case {
    std::int64_t lower, higher;
    ValueStatus rx_lower, rx_higher;
  };
  const Case cases[] = {
      {29'999, 29'999'999, -2, -2},    // below the receive limits
      {2'000'000, 1'000'000, -2, -2},  // reversed
  };
  for (const auto& c : cases) {
    PutRange(0xEEB0, c.lower, c.higher);
    EXPECT_FALSE(RebuildRangeTables(Memory()));
    EXPECT_EQ(radio.rx_range.lower, c.rx_lower);
    EXPECT_EQ(radio.rx_range.higher, c.rx_higher);
    // A negative bound makes every transmit and band decode report unusable limits.
    for (const auto& range : radio.tx_ranges) {
      EXPECT_EQ(range.lower, -4);
      EXPECT_EQ(range.higher, -4);
    }
    for (const auto& band : radio.itu_band_ranges) {
      EXPECT_EQ(band.lower, -4);
      EXPECT_EQ(band.higher, -4);
    }
  }
}

TEST_F(RangeTables, TransmitEdgesMustLieInsideTheReceiveRange) {
  PutRange(0xEEB0, 1'000'000, 10'000'000);
  EXPECT_FALSE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.tx_ranges[0].lower, 1'605'000);
  EXPECT_EQ(radio.tx_ranges[3].higher, 8'815'000);
  EXPECT_EQ(radio.tx_ranges[4].lower, -3);  // 12.23 MHz is above 10 MHz
  EXPECT_EQ(radio.tx_ranges[4].higher, -3);
  EXPECT_EQ(radio.itu_band_ranges[3].lower, -3);
}

TEST_F(RangeTables, OverlappingTransmitRangeMakesEveryLaterRangeInvalid) {
  PutRange(0xEEB8, 2'000'000, 3'000'000);
  PutRange(0xEEC0, 2'500'000, 4'000'000);
  EXPECT_FALSE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.tx_ranges[0].lower, 2'000'000);
  EXPECT_EQ(radio.tx_ranges[0].higher, 3'000'000);
  for (int i = 1; i < 11; ++i) {
    EXPECT_EQ(radio.tx_ranges[i].lower, -2) << i;
    EXPECT_EQ(radio.tx_ranges[i].higher, -2) << i;
  }
}

TEST_F(RangeTables, RangesAfterTheFirstMissingOneAreErased) {
  EmptyTx(2);
  EXPECT_TRUE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.tx_ranges[1].higher, 4'438'000);
  for (int i = 2; i < 11; ++i) {
    EXPECT_EQ(radio.tx_ranges[i].lower, -1) << i;
    EXPECT_EQ(radio.tx_ranges[i].higher, -1) << i;
    EXPECT_EQ(At(0xEEB8 + 8 * i, 8), Bytes(8, 0xFF)) << i;
  }
}

TEST_F(RangeTables, HalfEmptyRangeIsInvalidAndEndsTheList) {
  struct Case {
    int empty_edge;  // 0 lower, 4 higher
    ValueStatus lower, higher;
  };
  for (const Case c : {Case{4, -2, -1}, Case{0, -1, -2}}) {
    MakeLegal();
    Put(0xEEC8 + c.empty_edge, EmptyFrequency());  // "Tx  3rd"
    EXPECT_FALSE(RebuildRangeTables(Memory()));
    EXPECT_EQ(radio.tx_ranges[2].lower, c.lower);
    EXPECT_EQ(radio.tx_ranges[2].higher, c.higher);
    EXPECT_EQ(At(0xEED0, 8), Bytes(8, 0xFF));
    EXPECT_EQ(At(0xEF08, 8), Bytes(8, 0xFF));
    EXPECT_NE(At(0xEEC8 + 4 - c.empty_edge, 4), Bytes(4, 0xFF));  // its present edge stays
  }
}

TEST_F(RangeTables, FirstTransmitRangeMustBePresent) {
  for (int i = 0; i < 11; ++i) EmptyTx(i);
  EXPECT_FALSE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.tx_ranges[0].lower, -1);
  EXPECT_EQ(radio.tx_ranges[0].higher, -1);
}

TEST_F(RangeTables, ItuBandsNeedNoOrderButValidEdges) {
  PutRange(0xEF10, 25'070'000, 25'210'000);  // 4M band holding the 25M range: allowed
  EXPECT_TRUE(RebuildRangeTables(Memory()));
  PutRange(0xEF18, 6'525'000, 6'200'000);
  EXPECT_FALSE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.itu_band_ranges[1].lower, -2);
  EXPECT_EQ(radio.itu_band_ranges[1].higher, -2);
  PutRange(0xEF18, 6'200'000, 6'525'000);
  Put(0xEF18, EmptyFrequency());  // no empty form
  EXPECT_FALSE(RebuildRangeTables(Memory()));
  EXPECT_EQ(radio.itu_band_ranges[1].lower, -1);
}

TEST_F(RangeTables, TransmitAdmissionFollowsTheRangesOrGeneralCoverage) {
  ASSERT_TRUE(RebuildRangeTables(Memory()));
  struct Case {
    bool general;
    ValueStatus v, expected;
  };
  const Case cases[] = {
      {false, 1'600'000, -2},
      {true, 1'600'000, 1'600'000},
      {false, 2'182'000, 2'182'000},
      {false, 4'000'000, 4'000'000},
      {false, 3'999'999, 3'999'999},
      {false, 4'500'000, -2},
      {true, 4'500'000, 4'500'000},
      {true, 1'599'999, -2},
      {true, 30'000'000, -2},
      {false, -3, -3},
      {true, -1, -1},
      {false, 0, 0},
  };
  for (const auto& c : cases) {
    settings.general_coverage = c.general;
    EXPECT_EQ(TxAllowed(Memory(), c.v), c.expected) << c.general << " " << c.v;
  }
}

struct ModeTables : RangeTables {};

TEST_F(ModeTables, BuildsModeUseAndTheIndicationLists) {
  Put(0xEF71, 0x77);  // mode 3 (LSB) may not receive
  EXPECT_TRUE(RebuildModeTables(Memory()));
  const std::array<int, 7> use{2, 1, 2, 0, 2, 2, 2};
  EXPECT_EQ(radio.mode_use, use);
  EXPECT_EQ(radio.mode_indications[2], " AM");
  EXPECT_EQ(radio.indication_list_all, "USBR3E AMLSBAFSFSK CW");
  EXPECT_EQ(radio.indication_list_valid, "USBR3E AMLSBAFSFSK CW");
  EXPECT_EQ(radio.indication_list_rx, "USBR3E AMAFSFSK CW");
}

TEST_F(ModeTables, AModeThatMayNotReceiveMayNotTransmit) {
  image.ClearBit(2, 0xEF71);
  image.SetBit(2, 0xEF72);
  RebuildModeTables(Memory());
  EXPECT_EQ(image.GetBit(2, 0xEF72), 0);
  EXPECT_EQ(radio.mode_use[2], 0);
  EXPECT_EQ(At(0xEF72), 0x71);
}

TEST_F(ModeTables, BlankOrRepeatedIndicationsAreReplaced) {
  struct Case {
    int mode;
    Bytes stored;
    int marked_mode;
    std::string marked;
  };
  const Case cases[] = {
      {3, Bytes{0, 0, 0}, 3, "#3?"},                              // nothing of the alphabet: three blanks
      {1, Text("   "), 1, "#1?"},    {5, Text(" AM"), 5, "#5?"},  // mode 2 holds "AM " after trimming
      {5, Text("am "), 5, "#5?"},                                 // lower case is outside the alphabet
      {6, Text("USB"), 6, "#6?"},                                 // repeats the first mode
      {6, Text("FSK"), 6, "#6?"},                                 // repeats the mode just before it
      {4, Text("U*B"), 4, "U B"},                                 // cleaned, not a duplicate
  };
  for (const auto& c : cases) {
    MakeLegal();
    Put(0xEF56, Text("AM "));
    Put(0xEF50 + 3 * c.mode, c.stored);
    const bool valid = RebuildModeTables(Memory());
    EXPECT_EQ(valid, c.marked[0] != '#') << c.mode;
    EXPECT_EQ(radio.mode_indications[c.marked_mode], c.marked) << c.mode;
    EXPECT_EQ(radio.indication_list_all.substr(3 * c.marked_mode, 3), c.marked);
    EXPECT_EQ(At(0xEF50 + 3 * c.mode, 3), c.stored) << "the memory keeps its bytes";
    if (c.marked[0] == '#') {
      EXPECT_EQ(radio.indication_list_valid.find(c.marked), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zt::testing

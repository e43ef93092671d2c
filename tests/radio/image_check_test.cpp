#include "radio/image_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "radio/range_tables.h"
#include "radio_fixture.h"

namespace zt::testing {
namespace {

struct ImageCheck : RadioTest {
  // The record of user channel n as hexadecimal text.
  std::string UserHex(int n) { return BytesToHex(At(UserChannelAddress(n), 16)); }
  std::string ItuHex(int record) { return BytesToHex(At(ItuChannelAddress(record), 16)); }
};

const std::string kEmptyRecord = "FFFFFFFF0020202020202020FFFFFFFF";

TEST_F(ImageCheck, AllZeroMemoryGetsExactlyTheListedRepairs) {
  Bytes expected(4032, 0);
  auto set = [&](int address, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) expected[static_cast<std::size_t>(address - 0xE000) + i] = bytes[i];
  };
  set(0xEFB0, Text("ZI2132-0001 TAVO"));
  set(0xEF71, {0x01, 0x01});
  set(0xEF74, {0x03, 0x01, 0x60, 0x10, 0x13});
  set(0xEF7C, {0x01, 0x04});
  set(0xEF81, {0x01});
  set(0xEF83, {0x12});
  set(0xE000, Bytes(32, ' '));
  for (int n = 0; n <= 160; ++n) set(UserChannelAddress(n) + 5, Bytes(7, ' '));
  set(UserChannelAddress(0), Freq(2'182'000));
  set(UserChannelAddress(0) + 12, Freq(2'182'000));
  for (int i = 0; i < 72; ++i) set(ItuChannelAddress(i), HexToBytes(kEmptyRecord));

  EXPECT_EQ(CheckImage(Memory()), 80);
  for (int a = 0xE000; a <= 0xEFBF; ++a) {
    ASSERT_EQ(At(a), expected[static_cast<std::size_t>(a - 0xE000)]) << std::hex << "at " << a;
  }
  // A second run finds the same and writes nothing more.
  EXPECT_EQ(CheckImage(Memory()), 80);
  EXPECT_EQ(image.Raw(), expected);
}

TEST_F(ImageCheck, LegalMemoryPassesUnchanged) {
  MakeLegal();
  const Bytes before = image.Raw();
  EXPECT_EQ(CheckImage(Memory()), 0);
  EXPECT_EQ(image.Raw(), before);
  EXPECT_EQ(radio.rx_range.higher, 29'999'999);
  EXPECT_EQ(radio.mode_indications[6], " CW");
}

TEST_F(ImageCheck, AlwaysWritesIdentificationAndFixedBits) {
  MakeLegal();
  Put(0xEFB0, Text("SOMETHING ELSE!!"));
  Put(0xEF73, 0x5A);
  Put(0xEF70, 0xE4);  // bits 6 and 2 set
  Put(0xEF71, 0x7E);  // J3E may not receive
  Put(0xEF72, 0x74);
  EXPECT_EQ(CheckImage(Memory()), 0);
  EXPECT_EQ(At(0xEFB0, 16), Text("ZI2132-0001 TAVO"));
  EXPECT_EQ(At(0xEF73), 0x00);
  EXPECT_EQ(At(0xEF70), 0xA0);
  EXPECT_EQ(At(0xEF71), 0x7F);
  EXPECT_EQ(At(0xEF72), 0x75);
}

TEST_F(ImageCheck, RepairsEachCommonSettingOutOfItsLimits) {
  struct Case {
    int address;
    Bytes stored, after;
  };
  const Case cases[] = {
      {0xEF74, {0x00}, {0x03}},
      {0xEF74, {0x04}, {0x03}},
      {0xEF74, {0x01}, {0x01}},
      {0xEF75, {0x00, 0x00}, {0x01, 0x60}},
      {0xEF75, {0x01, 0x61}, {0x01, 0x60}},
      {0xEF75, {0x00, 0x01}, {0x00, 0x01}},
      {0xEF75, {0x00, 0xA0}, {0x01, 0x60}},
      {0xEF7B, {0x03}, {0x00}},
      {0xEF7B, {0x02}, {0x02}},
      {0xEF77, {0x00}, {0x10}},
      {0xEF77, {0x99}, {0x99}},
      {0xEF77, {0x9A}, {0x10}},
      {0xEF78, {0x09}, {0x13}},
      {0xEF78, {0x21}, {0x13}},
      {0xEF78, {0x10}, {0x10}},
      {0xEF78, {0x20}, {0x20}},
      {0xEF7D, {0x00}, {0x04}},
      {0xEF7D, {0x11}, {0x04}},
      {0xEF7D, {0x10}, {0x10}},
      {0xEF7E, {0x03}, {0x00}},
      {0xEF7F, {0x03}, {0x02}},
      {0xEF7F, {0xFF}, {0x02}},
      {0xEF7F, {0x00}, {0x00}},
      {0xEF80, {0xB4}, {0xB4}},
      {0xEF80, {0xB5}, {0x05}},
      {0xEF80, {0x00}, {0x00}},
      {0xEF81, {0x00}, {0x01}},
      {0xEF81, {0x99}, {0x99}},
      {0xEF83, {0x13}, {0x12}},
      {0xEF83, {0x00}, {0x12}},
      {0xEF83, {0xFF}, {0xFF}},
      {0xEF83, {0x19}, {0x19}},
      {0xEF7C, {0x03}, {0x01}},
      {0xEF7C, {0x00}, {0x00}},  // PROGRAM while RX ONLY
  };
  for (const auto& c : cases) {
    MakeLegal();
    Put(c.address, c.stored);
    CheckImage(Memory());
    EXPECT_EQ(At(c.address, static_cast<int>(c.after.size())), c.after)
        << std::hex << c.address << " holding " << BytesToHex(c.stored);
  }
}

TEST_F(ImageCheck, FreqProgramIsMadeConsistentBeforeTheScanSelector) {
  MakeLegal();
  Put(0xEF70, 0x22);  // transmit without receive, ITU ch use
  Put(0xEF7C, 0x00);
  CheckImage(Memory());
  EXPECT_EQ(At(0xEF70), 0x20);
  EXPECT_EQ(At(0xEF7C), 0x01);
}

TEST_F(ImageCheck, RepairsTransmitWithoutReceiveAndASelectorOutOfItsLimits) {
  struct Case {
    std::uint8_t ef70, ef79, ef7c;
    std::uint8_t ef70_after, ef7c_after;
  };
  const Case cases[] = {
      {0x80, 0x04, 0x00, 0x80, 0x00},  // PROGRAM while Freq.program is RX ONLY
      {0x82, 0x04, 0x00, 0x82, 0x00},  // ... or RX/TX
      {0x00, 0x04, 0x00, 0x00, 0x01},  // INHIBIT: no PROGRAM scan, repaired to CHANNEL
      {0x00, 0x00, 0x00, 0x00, 0x01},  // repaired even while the scan is OFF
      {0x80, 0x04, 0x02, 0x80, 0x02}, {0x80, 0x04, 0x03, 0x80, 0x01}, {0x80, 0x04, 0x1A, 0x80, 0x01},
      {0x80, 0xFB, 0x02, 0x80, 0x02}, {0x02, 0x04, 0x00, 0x00, 0x01},  // the Freq.program repair comes first
      {0x7F, 0x04, 0x02, 0x7D, 0x02},
  };
  for (const auto& c : cases) {
    Put(0xEF70, c.ef70);
    Put(0xEF79, c.ef79);
    Put(0xEF7C, c.ef7c);
    RepairScanSettings(image);
    EXPECT_EQ(At(0xEF70), c.ef70_after) << int(c.ef70) << " " << int(c.ef79) << " " << int(c.ef7c);
    EXPECT_EQ(At(0xEF7C), c.ef7c_after) << int(c.ef70) << " " << int(c.ef79) << " " << int(c.ef7c);
    EXPECT_EQ(At(0xEF79), c.ef79);
  }
}

TEST_F(ImageCheck, InformationTextKeepsOnlyPrintableCharacters) {
  MakeLegal();
  Put(0xE000, Bytes{'a', 0x00, 0x7F, 0xC9, '~', ' ', 0x1F});
  CheckImage(Memory());
  EXPECT_EQ(At(0xE000, 7), Text("a   ~  "));
}

struct ChannelCase {
  const char* what;
  std::function<void(ImageCheck&)> setup;
  int result;
  int channel;        // user channel, or -1 - ITU record
  std::string after;  // the record afterwards; empty: unchanged
};

TEST_F(ImageCheck, JudgesAndRepairsChannels) {
  const ChannelCase cases[] = {
      {"receive only", [](ImageCheck& t) { t.PutUserChannel(7, 4'125'000, 0, "RX", -1); }, 0, 7, ""},
      {"outside the receive range, above max",
       [](ImageCheck& t) {
         t.Put(0xEF75, Bytes{0x00, 0x05});
         t.PutUserChannel(10, 30'000'000, 0, "FAR", 4'125'000);
       },
       0, 10, kEmptyRecord},
      {"outside the receive range", [](ImageCheck& t) { t.PutUserChannel(10, 30'000'000, 0, "FAR", 4'125'000); }, 81,
       10, ""},
      {"transmit in no transmit range", [](ImageCheck& t) { t.PutUserChannel(3, 4'500'000, 0, "", 4'500'000); }, 81, 3,
       ""},
      {"transmit not BCD",
       [](ImageCheck& t) {
         t.PutUserChannel(3, 4'125'000, 0, "", -1);
         t.Put(UserChannelAddress(3) + 12, Bytes{0x04, 0x1A, 0, 0});
       },
       81, 3, ""},
      {"mode may not receive on channel 1",
       [](ImageCheck& t) {
         t.PutUserChannel(1, 4'125'000, 3, "DS 4M", 4'125'000);
         t.image.ClearBit(3, 0xEF71);
       },
       81, 1, ""},
      {"mode may not receive on channel 0",
       [](ImageCheck& t) {
         t.PutUserChannel(0, 2'182'000, 3, "DISTRES", 2'182'000);
         t.image.ClearBit(3, 0xEF71);
       },
       0, 0, ""},
      {"invalid mode becomes 00", [](ImageCheck& t) { t.PutUserChannel(4, 4'125'000, 7, "", -1); }, 0, 4,
       "041250000020202020202020FFFFFFFF"},
      {"mode not BCD becomes 00", [](ImageCheck& t) { t.PutUserChannel(4, 4'125'000, 0x1F, "", -1); }, 0, 4,
       "041250000020202020202020FFFFFFFF"},
      {"lower-case comment", [](ImageCheck& t) { t.PutUserChannel(4, 4'125'000, 0, "ship1", -1); }, 0, 4,
       "041250000020202020312020FFFFFFFF"},
      {"empty channel gets mode 00 and a blank comment", [](ImageCheck& t) { t.PutUserChannel(9, -1, 5, "JUNK", -1); },
       0, 9, kEmptyRecord},
      {"empty channel keeps its transmit frequency",
       [](ImageCheck& t) { t.PutUserChannel(9, -1, 5, "JUNK", 4'125'000); }, 0, 9, "FFFFFFFF002020202020202004125000"},
      {"channel 0 without frequencies", [](ImageCheck& t) { t.PutUserChannel(0, -1, 2, "X", -1); }, 0, 0,
       "02182000002020202020202002182000"},
      {"channel 0 with bad frequencies", [](ImageCheck& t) { t.PutUserChannel(0, 30'000'000, 2, "X", 4'500'000); }, 0,
       0, "02182000025820202020202002182000"},
      {"channel 0 with a bad mode", [](ImageCheck& t) { t.PutUserChannel(0, 2'182'000, 9, "X", 2'182'000); }, 0, 0,
       "02182000005820202020202002182000"},
      {"ITU in band, no transmit range, in use",
       [](ImageCheck& t) {
         t.PutRange(0xEF10, 4'000'000, 4'500'000);
         t.PutItuChannel(0, 2, 4'450'000, 0);
       },
       82, -1 - 1, ""},
      {"ITU in band, no transmit range, not in use",
       [](ImageCheck& t) {
         t.PutRange(0xEF10, 4'000'000, 4'500'000);
         t.PutItuChannel(0, 2, 4'450'000, 0);
         t.image.ClearBit(5, 0xEF70);
       },
       0, -1 - 1, kEmptyRecord},
      {"ITU outside its band", [](ImageCheck& t) { t.PutItuChannel(1, 1, 4'146'000, 0); }, 82, -1 - 9, ""},
      {"ITU mode may not receive, no exemption",
       [](ImageCheck& t) {
         t.PutItuChannel(0, 1, 4'146'000, 3);
         t.image.ClearBit(3, 0xEF71);
       },
       82, -1 - 0, ""},
      {"ITU general coverage does not widen the band",
       [](ImageCheck& t) {
         t.settings.general_coverage = true;
         t.PutItuChannel(0, 3, 4'450'000, 0);
       },
       82, -1 - 2, ""},
      {"ITU general coverage admits a band outside the transmit ranges",
       [](ImageCheck& t) {
         t.settings.general_coverage = true;
         t.PutRange(0xEF10, 4'000'000, 4'500'000);
         t.PutItuChannel(0, 3, 4'450'000, 0);
       },
       0, -1 - 2, ""},
      {"ITU empty channel tidied",
       [](ImageCheck& t) { t.Put(ItuChannelAddress(5), HexToBytes("FFFFFFFF0941424320202020DEADBEEF")); }, 0, -1 - 5,
       "FFFFFFFF0020202020202020DEADBEEF"},
      {"ITU comment cleaned", [](ImageCheck& t) { t.Put(ItuChannelAddress(0) + 5, Text("a(B)*?z")); }, 0, -1 - 0,
       "0414600000202842292A202000000000"},
  };
  for (const auto& c : cases) {
    MakeLegal();
    if (c.channel <= -1) Put(ItuChannelAddress(0) + 12, Bytes(4, 0));  // ITU transmit bytes pass untouched
    c.setup(*this);
    const std::string before = c.channel >= 0 ? UserHex(c.channel) : ItuHex(-1 - c.channel);
    EXPECT_EQ(CheckImage(Memory()), c.result) << c.what;
    const std::string after = c.channel >= 0 ? UserHex(c.channel) : ItuHex(-1 - c.channel);
    EXPECT_EQ(after, c.after.empty() ? before : c.after) << c.what;
  }
}

TEST_F(ImageCheck, ReportsTheFirstAreaFoundWrongAndStillRepairsTheOthers) {
  struct Case {
    const char* what;
    bool ranges, modes, users, itu;
    int result;
  };
  const Case cases[] = {
      {"ranges and users", true, false, true, false, 80},
      {"modes and users", false, true, true, true, 83},
      {"users and ITU", false, false, true, true, 81},
      {"ITU only", false, false, false, true, 82},
      {"all", true, true, true, true, 80},
      {"modes only", false, true, false, false, 83},
  };
  for (const auto& c : cases) {
    MakeLegal();
    Put(0xEF75, Bytes{0x00, 0x50});
    PutUserChannel(60, 30'000'000, 0, "gone", -1);  // above max: emptied whatever else is wrong
    PutUserChannel(4, 4'125'000, 0, "lower", -1);   // comment cleaned whatever else is wrong
    if (c.ranges) PutRange(0xEF48, 25'210'000, 25'070'000);
    if (c.modes) Put(0xEF50 + 3, Text("USB"));
    if (c.users) PutUserChannel(3, 4'500'000, 0, "", 4'500'000);
    if (c.itu) PutItuChannel(1, 1, 4'146'000, 0);
    EXPECT_EQ(CheckImage(Memory()), c.result) << c.what;
    EXPECT_EQ(UserHex(60), kEmptyRecord) << c.what;
    EXPECT_EQ(At(UserChannelAddress(4) + 5, 7), Text("       ")) << c.what;
  }
}

TEST_F(ImageCheck, ChannelsAreJudgedAgainstTheRangesRepairedInTheSameRun) {
  MakeLegal();
  PutUserChannel(3, 4'125'000, 0, "", 4'125'000);
  for (int i = 1; i < 11; ++i) Put(0xEEB8 + 8 * i, Bytes(8, 0xFF));  // only "Tx  1st" left
  EXPECT_EQ(CheckImage(Memory()), 81);  // 4125.0 kHz may no longer be used for transmitting
  PutUserChannel(3, 4'125'000, 0, "", -1);
  PutUserChannel(1, 4'125'000, 0, "", -1);
  settings.general_coverage = true;
  // General coverage: the transmit limits admit every ITU simplex frequency again.
  EXPECT_EQ(CheckImage(Memory()), 0);
}

}  // namespace
}  // namespace zt::testing

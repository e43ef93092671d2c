/*
 * Checks the functions that turn the bytes of a radio image into numbers, settings and field
 * positions, and the ones that go the other way. Packed decimal, key codes, character replacement
 * and option slicing are called directly with their inputs. The LocateField_ tests instead write
 * bytes into the fixture's image and compare what the functions make of them. Where a reader meets
 * an invalid combination, the raw byte is compared afterwards as well, because reading must not
 * alter the image.
 */
#include "radio/field_directory.h"

#include <gtest/gtest.h>

#include "radio_fixture.h"

namespace zt::testing {
namespace {

struct BcdCase {
  Bytes bytes;
  std::int32_t lower, upper;
  ValueStatus status;
  std::int32_t value;
};

// A status of zero or more is the decoded value itself; -1 means a nibble above 9, -2 below the
// lower limit, -3 above the upper one and -4 unusable limits. Bad limits outrank the range checks:
// 00 against 5 to 2 gives -4, not -2.
TEST(DecodeBcd, GivesTheValueOrTheStatusOfWhatIsWrong) {
  const BcdCase cases[] = {
      {{0x99}, 1, 99, 99, 99},
      {{0x9A}, 1, 99, -1, 0},
      {{0xA0}, 1, 99, -1, 0},
      {{0x00}, 1, 99, -2, 0},
      {{0x00}, 5, 2, -4, 0},
      {{0x50}, 1, 20, -3, 50},
      {{0x50}, -1, 99, -4, 50},
      {{0x50}, 1, -1, -4, 50},
      {{0x00}, 0, 0, 0, 0},
      {{0x01, 0x60}, 1, 160, 160, 160},
      {{0x01, 0x61}, 1, 160, -3, 161},
      {{0x02, 0x18, 0x20, 0x00}, 30'000, 29'999'999, 2'182'000, 2'182'000},
      {{0xFF, 0xFF, 0xFF, 0xFF}, 30'000, 29'999'999, -1, 0},
      {{0x02, 0x1A, 0x20, 0x00}, 30'000, 29'999'999, -1, 0},
  };
  for (const auto& c : cases) {
    const BcdReading r = DecodeBcd(c.bytes, c.lower, c.upper);
    EXPECT_EQ(r.status, c.status) << BytesToHex(c.bytes) << " " << c.lower << "-" << c.upper;
    EXPECT_EQ(r.value, c.value) << BytesToHex(c.bytes);
    // A number outside its limits is still delivered, so 0x50 against 1 to 20 has status -3 and
    // value 50.
    EXPECT_EQ(r.has_value(), c.status != -1);
  }
}

// The second argument counts digits, not bytes: 160 in 4 digits becomes the two bytes 01 60.
TEST(EncodeBcd, WritesFrequenciesAsEightDigits) {
  EXPECT_EQ(BytesToHex(EncodeBcd(29'999'999, 8)), "29999999");
  EXPECT_EQ(BytesToHex(EncodeBcd(30'000, 8)), "00030000");
  EXPECT_EQ(BytesToHex(EncodeBcd(2'182'000, 8)), "02182000");
  EXPECT_EQ(BytesToHex(EncodeBcd(160, 4)), "0160");
  EXPECT_EQ(BytesToHex(EncodeBcd(7, 2)), "07");
}

using LocateField_ = RadioTest;

// The stored number changes between cases with no table rebuild, so a remembered maximum would
// fail here. Zero, 161 and a non-decimal nibble all fall back to 160.
TEST_F(LocateField_, ReadsMaxUserChannelOnEveryCall) {
  struct Case {
    Bytes stored;
    int last_found;
  };
  const Case cases[] = {{{0x00, 0x00}, 160}, {{0x01, 0x61}, 160}, {{0x0A, 0x00}, 160},
                        {{0x00, 0x05}, 5},   {{0x00, 0x20}, 20},  {{0x01, 0x60}, 160}};
  for (const auto& c : cases) {
    Put(0xEF75, c.stored);
    for (int row = 0; row <= 161; ++row) {  // no channel 161, whatever is stored
      ASSERT_EQ(LocateField(image, 62, 13, row).found, row <= c.last_found) << BytesToHex(c.stored) << " row " << row;
    }
  }
}

TEST_F(LocateField_, FindsNoItuChannelWhileItuChannelsAreNotInUse) {
  Put(0xEF70, 0xDF);  // every bit but "ITU ch use"
  for (int row = 0; row < 79; ++row) EXPECT_FALSE(LocateField(image, 63, 20, row).found) << row;
  Put(0xEF70, 0x20);
  int found = 0;
  for (int row = 0; row < 79; ++row) found += LocateField(image, 63, 22, row).found ? 1 : 0;
  // The 79 rows hold 8 bands of 9 channels with 7 separator rows between the bands, and 79 - 7 =
  // 72.
  EXPECT_EQ(found, 72);
}

TEST_F(LocateField_, ReadsTheMultiPlaceSettings) {
  struct Case {
    std::uint8_t ef79, ef82;
    int indication_type;
  };
  // Bit 1 of the first byte switches the indication on, and bit 5 of the second then picks type 1
  // or 2. With the first bit clear the second byte has no say, as 0xFD with 0xFF shows.
  const Case cases[] = {{0x00, 0x00, 0}, {0x00, 0x20, 0}, {0x02, 0x00, 1}, {0x02, 0x20, 2}, {0xFD, 0xFF, 0}};
  for (const auto& c : cases) {
    Put(0xEF79, c.ef79);
    Put(0xEF82, c.ef82);
    EXPECT_EQ(ReadIndicationType(image), c.indication_type) << int(c.ef79) << " " << int(c.ef82);
  }
}

// Reading a setting never changes it: the invalid combinations read as what the image check
// repairs them to.
TEST_F(LocateField_, ReadsFreqProgramLeavingTransmitWithoutReceiveAsItIs) {
  struct Case {
    std::uint8_t stored;
    int result;
  };
  // Bit 7 is receive and bit 1 transmit. Transmit counts only together with receive, so 0x02 and
  // 0x7F both read as 0.
  const Case cases[] = {{0x00, 0}, {0x80, 1}, {0x82, 2}, {0x02, 0}, {0x7F, 0}, {0xFF, 2}};
  for (const auto& c : cases) {
    Put(0xEF70, c.stored);
    EXPECT_EQ(ReadFreqProgram(image), c.result) << int(c.stored);
    EXPECT_EQ(At(0xEF70), c.stored) << int(c.stored);
  }
}

TEST_F(LocateField_, ReadsScanTypeLeavingTheSelectorAsItIs) {
  struct Case {
    std::uint8_t ef70, ef79, ef7c;
    int result;
  };
  const Case cases[] = {
      {0x80, 0x04, 0x00, 3},  // PROGRAM while Freq.program is RX ONLY
      {0x82, 0x04, 0x00, 3},  // ... or RX/TX
      {0x00, 0x04, 0x00, 1},  // INHIBIT: no PROGRAM scan, read as CHANNEL
      {0x00, 0x00, 0x00, 0},  // the scan is OFF
      {0x80, 0x04, 0x01, 1}, {0x80, 0x04, 0x02, 2}, {0x80, 0x04, 0x03, 1},
      {0x80, 0x04, 0x1A, 1}, {0x80, 0xFB, 0x02, 0},  // OFF whatever the selector holds
      {0x02, 0x04, 0x00, 1},                         // transmit without receive counts as INHIBIT
  };
  for (const auto& c : cases) {
    Put(0xEF70, c.ef70);
    Put(0xEF79, c.ef79);
    Put(0xEF7C, c.ef7c);
    EXPECT_EQ(ReadScanType(image), c.result) << int(c.ef70) << " " << int(c.ef79) << " " << int(c.ef7c);
    EXPECT_EQ(At(0xEF7C), c.ef7c);
    EXPECT_EQ(At(0xEF70), c.ef70);
  }
}

TEST_F(LocateField_, StoredMultiPlaceSettingsReadBack) {
  Put(0xEF70, 0x80);  // RX ONLY, so that PROGRAM exists
  for (int i = 0; i < 4; ++i) {
    StoreScanType(image, i);
    EXPECT_EQ(ReadScanType(image), i);
  }
  // The loop ended on PROGRAM, whose selector is 00. Switching the scan off must also move the
  // selector to 01, which is valid under every Freq.program setting.
  StoreScanType(image, 0);
  EXPECT_EQ(At(0xEF7C), 0x01);
  for (int i = 0; i < 3; ++i) {
    StoreIndicationType(image, i);
    EXPECT_EQ(ReadIndicationType(image), i);
  }
  StoreIndicationType(image, 0);
  EXPECT_EQ(image.GetBit(5, 0xEF82), 1);
  // This loop comes last because it overwrites the RX ONLY setting that the PROGRAM scan above
  // depends on.
  for (int i = 0; i < 3; ++i) {
    StoreFreqProgram(image, i);
    EXPECT_EQ(ReadFreqProgram(image), i);
  }
}

TEST(MicKey, MapsCodesAndIndexes) {
  const int codes[] = {0x12, 0x14, 0x15, 0x16, 0x19, 0xFF};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(MicKeyIndex(codes[i]), i);
    EXPECT_EQ(MicKeyCode(i), codes[i]);
  }
  EXPECT_EQ(MicKeyIndex(0x13), -1);
  EXPECT_EQ(MicKeyIndex(0x00), -1);
  // The two directions fail differently: an unknown code gives index -1, but an index out of range
  // gives the first code, 0x12.
  EXPECT_EQ(MicKeyCode(-1), 0x12);
  EXPECT_EQ(MicKeyCode(6), 0x12);
}

TEST(ReplaceChars, ReplacesMembersOrNonMembers) {
  struct Case {
    std::string text;
    std::string_view set;
    std::string_view replacement;
    Replace which;
    std::string expected;
  };
  // Just the first character of the replacement is used, so the length never changes, and an empty
  // set leaves the text alone even for kNonMembers. The last text needs an explicit length because
  // it starts with a NUL.
  const Case cases[] = {
      {"AB?1", kCommentAlphabet, " ", Replace::kNonMembers, "AB 1"},
      {"ab*", kIndicationAlphabet, " ", Replace::kNonMembers, "   "},
      {"A*B", kCommentAlphabet, " ", Replace::kNonMembers, "A*B"},
      {"A?B?", "?", "-x", Replace::kMembers, "A-B-"},
      {"A?B", "", " ", Replace::kNonMembers, "A?B"},
      {std::string("\x00\xC9Z", 3), kCommentAlphabet, " ", Replace::kNonMembers, "  Z"},
  };
  // Each case is copied because ReplaceChars edits the text in place.
  for (auto c : cases) {
    ReplaceChars(c.text, c.set, c.replacement, c.which);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(OptionEntry, SlicesEqualWidthEntries) {
  EXPECT_EQ(OptionEntry(data::OptionList(10), 2, 10), " CH RESUME");
  EXPECT_EQ(OptionEntry(data::OptionList(19), 1, 7), "ENABLE ");
  EXPECT_EQ(OptionEntry(data::OptionList(19), 0, 7), "DISABLE");
  EXPECT_EQ(OptionEntry(data::OptionList(1), 2, 10), "");
  EXPECT_EQ(OptionEntry(data::OptionList(1), -1, 10), "");
}

// OptionEntry cuts by position, so a list whose length is not a multiple of its width would shift
// or truncate entries. List 19 is the one with 7-character entries, two of them.
TEST(LayoutTables, OptionListsHaveWholeEntriesOfTheirWidth) {
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(data::OptionList(n).size() % 10, 0u) << n;
  EXPECT_EQ(data::OptionList(19).size(), 14u);
  EXPECT_EQ(kCommentAlphabet.size(), 48u);
  EXPECT_EQ(kIndicationAlphabet.size(), 47u);
  EXPECT_EQ(data::CommonSettings().size(), 29u);
}

}  // namespace
}  // namespace zt::testing

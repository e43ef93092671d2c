#include <gtest/gtest.h>

#include <map>

#include "field_edit_fixture.h"
#include "platform/console.h"

namespace zt {
namespace {

using testing::EditingFixture;
using testing::TypedKeys;
namespace k = keys;

struct Case {
  int field_id;
  int row;
  ScriptKey first;
  std::vector<ScriptKey> more;
  int address;
  std::string want;  // bytes from the address, in hexadecimal
};

void Check(const std::vector<Case>& cases, bool expert = false) {
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.settings.expert_mode = expert;
    f.Edit(c.field_id, c.row, c.first, c.more);
    EXPECT_EQ(f.HexAt(c.address, static_cast<int>(c.want.size() / 2)), c.want)
        << c.field_id << "/" << c.row << " " << KeyName(c.first);
  }
}

TEST(CommonNumbers, SuggestionsLimitsAndTypedValues) {
  Check({
      {50, 9, " ", {}, 0xEF77, "50"},  // ALM timer: the suggestion
      {50, 9, "\b", {}, 0xEF77, "50"},
      {50, 9, "1", TypedKeys("20\r"), 0xEF77, "10"},  // 120 is above 99
      {50, 9, "9", TypedKeys("9\r"), 0xEF77, "99"},
      {50, 9, "0", TypedKeys("\r"), 0xEF77, "10"},  // below 1
      {50, 9, "7", TypedKeys("\x1b"), 0xEF77, "10"},
      {50, 9, k::kEnter, {}, 0xEF77, "10"},  // the shown value again
      {50, 9, "a", {}, 0xEF77, "10"},
      {50, 12, "1", TypedKeys("39\r"), 0xEF78, "14"},  // Scan ref. in milliseconds: 139 gives 140
      {50, 12, "1", TypedKeys("34\r"), 0xEF78, "13"},
      {50, 12, "1", TypedKeys("35\r"), 0xEF78, "14"},
      {50, 12, "9", TypedKeys("5\r"), 0xEF78, "10"},   // 95 rounds to 100
      {50, 12, "2", TypedKeys("05\r"), 0xEF78, "13"},  // 205 rounds to 21, above 20
      {50, 12, " ", {}, 0xEF78, "13"},
      {50, 3, "2", TypedKeys("0\r"), 0xEF75, "0020"},  // Max user ch No.: four digits
      {50, 3, "1", TypedKeys("61\r"), 0xEF75, "0160"},
      {50, 3, "0", TypedKeys("\r"), 0xEF75, "0160"},
      {50, 13, "1", TypedKeys("0\r"), 0xEF7D, "10"},  // Scan speed
      {50, 13, "1", TypedKeys("1\r"), 0xEF7D, "04"},
      {50, 14, "1", TypedKeys("80\r"), 0xEF80, "B4"},  // Busy timer: the value itself
      {50, 14, "1", TypedKeys("81\r"), 0xEF80, "05"},
      {50, 14, "0", TypedKeys("\r"), 0xEF80, "00"},
      {50, 14, "9", TypedKeys("999999999\r"), 0xEF80, "05"},
      {51, 9, " ", {}, 0xEF81, "03"},  // NMEA ID
      {51, 9, "4", TypedKeys("2\r"), 0xEF81, "42"},
      {51, 9, "1", TypedKeys("00\r"), 0xEF81, "01"},
  });
}

// One edit on every item; the whole settings area EF70-EF83 is compared, so an item that
// writes at a wrong place or touches a neighbour's bits shows up.
TEST(CommonItems, EachItemWritesOnlyItsOwnPlace) {
  struct ItemCase {
    int field_id;
    int row;
    std::string keys;  // the first character starts the edit
    std::map<int, std::uint8_t> changed;
  };
  const std::vector<ItemCase> cases = {
      {50, 0, " ", {{0xEF79, 0x8E}}},                     // Tx meter ANT C
      {50, 1, " ", {{0xEF74, 0x01}}},                     // Tx power select: low,mid,hi wraps to high
      {50, 2, " ", {{0xEF79, 0x4E}}},                     // Mode sel on 2182 ENABLE
      {50, 3, "99\r", {{0xEF75, 0x00}, {0xEF76, 0x99}}},  // Max user ch No.
      {50, 4, " ", {{0xEF82, 0x42}}},                     // ITU FSK ch INHIBIT
      {50, 5, " ", {{0xEF79, 0x2E}}},                     // ITU direction REVERSE
      {50, 6, " ", {{0xEF7B, 0x01}}},                     // Antenna tuner KR-450
      {50, 7, " ", {{0xEF82, 0x82}}},                     // Auto tuning use OFF
      {50, 8, " ", {{0xEF79, 0x1E}}},                     // Auto tuning type FREQUENCY
      {50, 9, " ", {{0xEF77, 0x50}}},                     // ALM timer: the suggestion
      {50, 10, " ", {{0xEF79, 0x06}}},                    // 2182 sel at ALM MANUAL
      {50, 11, " ", {{0xEF7C, 0x02}}},                    // Scan type CH RESUME
      {50, 12, "200\r", {{0xEF78, 0x20}}},                // Scan ref. [msec]
      {50, 13, "7\r", {{0xEF7D, 0x07}}},                  // Scan speed[step]
      {50, 14, "42\r", {{0xEF80, 42}}},                   // Busy timer: the value itself, not packed
      {51, 0, " ", {{0xEF82, 0xE2}}},                     // Indication type COMMENT
      {51, 1, " ", {{0xEF82, 0xD2}}},                     // Narrow filter ON
      {51, 2, " ", {{0xEF7E, 0x01}}},                     // FSK shift 425
      {51, 3, " ", {{0xEF82, 0xCA}}},                     // FSK polarity REVERSE
      {51, 4, " ", {{0xEF7F, 0x00}}},                     // CW break-in OFF
      {51, 5, " ", {{0xEF79, 0x0F}}},                     // ACC mod. input PTT/ACC
      {51, 6, " ", {{0xEF7A, 0x80}}},                     // Mic audio input PTT/ACC
      {51, 7, " ", {{0xEF82, 0xC0}}},                     // Mic key DISABLE
      {51, 8, " ", {{0xEF83, 0x14}}},                     // Mic key function SQL
      {51, 9, " ", {{0xEF81, 0x03}}},                     // NMEA ID: the suggestion
      {51, 10, " ", {{0xEF82, 0xC6}}},                    // NMEA input jack CLONE
      {51, 12, " ", {{0xEF70, 0xB0}}},                    // Cross ch oper. ENABLE
      {51, 13, " ", {{0xEF70, 0x80}}},                    // ITU ch use DISABLE
      {51, 14, " ", {{0xEF70, 0xA2}}},                    // Freq.program RX/TX
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.settings.expert_mode = true;
    Bytes want = f.program.image.ReadBytes(0xEF70, 20);
    for (const auto& [address, value] : c.changed) want[static_cast<std::size_t>(address - 0xEF70)] = value;
    f.Type(c.field_id, c.row, c.keys);
    EXPECT_EQ(f.HexAt(0xEF70, 20), BytesToHex(want)) << c.field_id << "/" << c.row;
  }
}

TEST(CommonNumbers, ShownAfterTheEdit) {
  EditingFixture f;
  f.Type(50, 12, "139\r");
  EXPECT_EQ(f.Shown(50, 12), "       140");
  f.Edit(50, 9, " ");
  EXPECT_EQ(f.Shown(50, 9), "        50");
}

TEST(CommonNumbers, InvalidShownValueIsNotStoredAgain) {
  EditingFixture f;
  f.program.image.WriteByte(0xEF78, 0x25);
  ASSERT_EQ(f.Shown(50, 12), "??????????");
  f.Edit(50, 12, k::kEnter);
  EXPECT_EQ(f.HexAt(0xEF78, 1), "25");
}

TEST(CommonChoices, FlagsAndIndexes) {
  Check({
      {51, 1, " ", {}, 0xEF82, "D2"},                     // Narrow filter OFF to ON
      {50, 0, " ", {}, 0xEF79, "8E"},                     // Tx meter RF to ANT C
      {50, 0, "a", TypedKeys("nt c\r"), 0xEF79, "8E"},    // by name
      {50, 0, "a", TypedKeys("nt\r\x1b"), 0xEF79, "0E"},  // no such option
      {50, 10, "m", TypedKeys("anual\r"), 0xEF79, "06"},
      {50, 4, "\b", {}, 0xEF82, "42"},
      {50, 4, k::kEnter, {}, 0xEF82, "C2"},
      {50, 4, k::kEsc, {}, 0xEF82, "C2"},
      {50, 4, k::kTab, {}, 0xEF82, "C2"},               // not a printable character
      {50, 4, "#", TypedKeys("\r\x1b"), 0xEF82, "C2"},  // names no option: waits, then Esc
      {50, 4, k::F(1), {}, 0xEF82, "C2"},
      {50, 1, " ", {}, 0xEF74, "01"},  // Tx power low,mid,hi wraps to high
      {50, 1, "\b", {}, 0xEF74, "02"},
      {50, 1, "h", TypedKeys("igh\r"), 0xEF74, "01"},
      {50, 6, "\b", {}, 0xEF7B, "02"},  // Antenna tuner KR-460/E back to KW-8
      {50, 6, "k", TypedKeys("r-450\r"), 0xEF7B, "01"},
      {51, 2, " ", {}, 0xEF7E, "01"},  // FSK shift 170 to 425
      {51, 2, "8", TypedKeys("50\r"), 0xEF7E, "02"},
      {51, 4, " ", {}, 0xEF7F, "00"},  // CW break-in FULL wraps to OFF
      {51, 8, " ", {}, 0xEF83, "14"},  // Mic key function MODE to SQL
      {51, 8, "\b", {}, 0xEF83, "FF"},
      {51, 8, "t", TypedKeys("une\r"), 0xEF83, "19"},
      {51, 0, " ", {}, 0xEF79, "0E"},  // Indication type FREQUENCY to COMMENT
      {51, 0, " ", {}, 0xEF82, "E2"},
      {51, 0, "\b", {}, 0xEF79, "0C"},  // to FRQ ONLY
      {51, 0, "\b", {}, 0xEF82, "E2"},
      {51, 6, " ", {}, 0xEF7A, "80"},
  });
}

TEST(CommonChoices, NarrowFilterTogglesWithSpace) {
  EditingFixture f;
  f.Edit(51, 1, " ");
  EXPECT_EQ(f.Shown(51, 1), " ON       ");
  f.Edit(51, 1, " ");
  EXPECT_EQ(f.Shown(51, 1), " OFF      ");
  EXPECT_EQ(f.program.image.GetBit(4, 0xEF82), 0);
}

TEST(CommonChoices, ScanTypeOffersProgramOnlyWithAFrequencyProgram) {
  struct ScanCase {
    int freq_program;  // EF70 bits 7 and 1
    ScriptKey first;
    std::string want_shown;
    std::string want_79_7c;  // bit 2 of EF79, EF7C
  };
  const std::vector<ScanCase> cases = {
      {0x00, "\b", " OFF      ", "0 01"},  // CHANNEL back to OFF
      {0x00, " ", " CH RESUME", "1 02"},
      {0x80, " ", " CH RESUME", "1 02"},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.image.WriteByte(0xEF70, static_cast<std::uint8_t>(0x20 | c.freq_program));
    f.Edit(50, 11, c.first);
    EXPECT_EQ(f.Shown(50, 11), c.want_shown);
    EXPECT_EQ(std::to_string(f.program.image.GetBit(2, 0xEF79)) + " " + f.HexAt(0xEF7C, 1), c.want_79_7c);
  }
  // Stepping on from CH RESUME: PROGRAM with a frequency program, OFF without.
  EditingFixture inhibit;
  inhibit.program.image.WriteByte(0xEF70, 0x20);
  inhibit.Edit(50, 11, " ");
  inhibit.Edit(50, 11, " ");
  EXPECT_EQ(inhibit.Shown(50, 11), " OFF      ");
  EXPECT_EQ(inhibit.HexAt(0xEF7C, 1), "01");
  EditingFixture rx_only;
  rx_only.Edit(50, 11, " ");
  rx_only.Edit(50, 11, " ");
  EXPECT_EQ(rx_only.Shown(50, 11), " PROGRAM  ");
  EXPECT_EQ(rx_only.program.image.GetBit(2, 0xEF79), 1);
  EXPECT_EQ(rx_only.HexAt(0xEF7C, 1), "00");
  EditingFixture typed;
  typed.Type(50, 11, "program\r");
  EXPECT_EQ(typed.HexAt(0xEF7C, 1), "00");
}

TEST(CommonChoices, ExpertSettings) {
  for (int row : {12, 13, 14}) {
    EditingFixture f;
    f.program.menus.path = "61";
    EditField(ScreensOf(f.program), 51, row, f.Shown(51, row), ScriptKey(" "));
    EXPECT_EQ(f.MessageLine().substr(0, 25), "ERROR: Edit is restricted") << row;
    EXPECT_EQ(f.HexAt(0xEF70, 1), "A0");
  }
  Check(
      {
          {51, 12, " ", {}, 0xEF70, "B0"},  // Cross ch oper. ENABLE
          {51, 13, " ", {}, 0xEF70, "80"},  // ITU ch use DISABLE
          {51, 14, " ", {}, 0xEF70, "A2"},  // Freq.program RX ONLY to RX/TX
          {51, 14, "\b", {}, 0xEF70, "20"},
          {51, 14, "r", TypedKeys("x/tx\r"), 0xEF70, "A2"},
      },
      true);
}

TEST(CommonChoices, TheFrameRowIsNoField) {
  EditingFixture f;
  const std::string before = f.HexAt(0xEF70, 20);
  f.program.menus.path = "61";
  EditField(ScreensOf(f.program), 51, 11, "          ", ScriptKey(" "));
  EditField(ScreensOf(f.program), 50, 15, "          ", ScriptKey(" "));
  EXPECT_EQ(f.HexAt(0xEF70, 20), before);
}

}  // namespace
}  // namespace zt

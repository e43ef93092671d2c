// Edits as the user sees them: the form editor runs on the sample memory, a field is edited
// with real keys, and the screen is read while the editor waits for the next key. What an edit
// changes elsewhere (a channel's mode and comment, a mode's transmit enable, the later transmit
// ranges, another common setting) must be on the screen at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "menus/menus.h"
#include "radio/field_directory.h"
#include "radio/field_text.h"
#include "radio/range_tables.h"
#include "screens/screen_fixture.h"
#include "screens/program_radio.h"

namespace zt::testing {
namespace {

namespace k = keys;

std::vector<std::string> Repeat(const std::string& key, int times) { return std::vector<std::string>(times, key); }

std::vector<std::string> Then(std::vector<std::string> keys, const std::string& typed) {
  for (char c : typed) keys.emplace_back(1, c);
  return keys;
}

// Screen columns of the User ch fields (the form starts at column 2).
constexpr int kRxColumn = 10, kTxColumn = 20, kModeColumn = 30, kCommentColumn = 36;
// Screen row of user channel n.
constexpr int UserRow(int channel) { return 8 + channel; }

TEST(EditOnScreen, ReceiveFrequencyDecidesWhetherTheChannelShowsItsModeAndComment) {
  ScreenFixture f(62);
  const int row = UserRow(5);
  ASSERT_EQ(f.Text(row, kModeColumn, 3), "USB");
  ASSERT_EQ(f.Text(row, kCommentColumn, 7), "DS 16M ");

  // Blanked: the channel is empty, mode and comment go at once; the transmit frequency stays.
  f.Walk(Then(Repeat(k::kDown, 5), " \r"));
  EXPECT_EQ(f.Text(row, kRxColumn, 8), "        ");
  EXPECT_EQ(f.Text(row, kModeColumn, 3), "   ");
  EXPECT_EQ(f.Text(row, kCommentColumn, 7), "       ");
  EXPECT_EQ(f.Text(row, kTxColumn, 8), "16420.0 ");
  EXPECT_EQ(f.program.image.ReadByte(0xE020 + 16 * 5 + 4), 0);

  // A new receive frequency brings back a mode (mode 0) and the blanked comment.
  f.Walk(Then({}, "2182.05\r"));
  EXPECT_EQ(f.Text(row, kRxColumn, 8), " 2182.1 ");
  EXPECT_EQ(f.Text(row, kModeColumn, 3), "USB");
  EXPECT_EQ(f.Text(row, kCommentColumn, 7), "       ");
  EXPECT_EQ(f.Text(row - 1, kRxColumn, 8), "12290.0 ") << "the channel above is untouched";
}

TEST(EditOnScreen, RefusedEntryShowsTheOldValueAgain) {
  ScreenFixture f(62);
  const int row = UserRow(5);
  f.Walk(Then(Repeat(k::kDown, 5), "1.2.3\r"));
  EXPECT_EQ(f.Text(row, kRxColumn, 8), "16420.0 ");
  EXPECT_EQ(f.Runs(row).substr(0, 16), "1-9:07 10-17:70 ") << "the field stays highlighted";
  EXPECT_EQ(f.Text(25, 1, 10), "NONAME.RMX") << "nothing reported";
}

TEST(EditOnScreen, TypedEntryIsShownInTheHighlightWithTheCursorOnIt) {
  ScreenFixture f(62);
  const int row = UserRow(5);
  f.Walk(Then(Repeat(k::kDown, 5), "21"));
  EXPECT_EQ(f.Text(row, kRxColumn, 8), "21      ");
  EXPECT_EQ(f.Runs(row).substr(0, 16), "1-9:07 10-17:70 ");
  EXPECT_EQ(f.program.screen.CursorRow(), row);
  EXPECT_EQ(f.program.screen.CursorColumn(), kRxColumn + 2);
  EXPECT_EQ(f.program.screen.Shape(), CursorShape::Underline);
}

TEST(EditOnScreen, RestrictedFieldShowsTheErrorAndKeepsItsValue) {
  ScreenFixture f(62);
  f.Walk({"4"});
  EXPECT_EQ(f.Text(25, 1, 25), "ERROR: Edit is restricted");
  EXPECT_EQ(f.Text(UserRow(0), kRxColumn, 8), " 2182.0 ");
  // The next key replaces the message by the file name.
  f.Walk({k::kDown});
  EXPECT_EQ(f.Text(25, 1, 25), "NONAME.RMX               ");
}

TEST(EditOnScreen, DisablingReceptionShowsTheTransmitEnableCleared) {
  ScreenFixture f(65);
  const int row = 8 + 2;  // mode 2, H3E
  ASSERT_EQ(f.Text(row, 28, 7), "ENABLE ");
  f.Walk({k::kDown, k::kDown, k::kRight, " "});
  EXPECT_EQ(f.Text(row, 18, 7), "DISABLE");
  EXPECT_EQ(f.Text(row, 28, 7), "DISABLE");
}

TEST(EditOnScreen, IndicationEditShowsTheOtherModesDuplicateMarksAnew) {
  ScreenFixture f(65);
  f.program.settings.expert_mode = true;
  f.program.image.WriteBytes(0xEF56, TextToBytes("USB"));  // H3E repeats the indication of J3E
  RebuildModeTables(RadioOf(f.program));
  f.Open(65);
  const int j3e = 8, h3e = 8 + 2;  // screen rows; the indications start at column 12
  ASSERT_EQ(f.Text(h3e, 12, 3), "#2?");
  f.Walk({"x", "y", "z", k::kEnter});
  EXPECT_EQ(f.Text(j3e, 12, 3), "XYZ");
  EXPECT_EQ(f.Text(h3e, 12, 3), "USB") << "no longer a duplicate";
  EXPECT_EQ(f.Runs(j3e).substr(0, 16), "1-11:07 12-14:70") << "the cursor field stays highlighted";
}

TEST(EditOnScreen, BlankedTransmitRangeErasesTheLaterOnesOnTheScreen) {
  ScreenFixture f(64);
  f.program.settings.expert_mode = true;
  // Screen row of "Tx  1st" is 8; the right table's edges start at columns 49 and 61.
  ASSERT_EQ(f.Text(10, 49, 10), " 6200.000 ");
  f.Walk({k::kRight, k::kRight, k::kDown, " ", k::kEnter});  // "Tx  2nd" lower edge
  for (int row = 9; row <= 18; ++row) {
    EXPECT_EQ(f.Text(row, 49, 10), std::string(10, ' ')) << row;
    EXPECT_EQ(f.Text(row, 61, 10), std::string(10, ' ')) << row;
  }
  EXPECT_EQ(f.Text(8, 49, 22), " 1605.000 \xB3  3999.999 ");
}

TEST(EditOnScreen, CommonEditShowsEveryItemAnew) {
  ScreenFixture f(61);
  f.program.settings.expert_mode = true;
  // Scan type PROGRAM, then "Freq.program" back to INHIBIT: PROGRAM scanning no longer exists
  // and the scan type on the other side of the screen reads CHANNEL at once.
  std::vector<std::string> keys = Repeat(k::kDown, 11);
  keys.insert(keys.end(), {" ", " ", k::kRight, k::kDown, k::kDown, k::kDown, "\b"});
  f.Walk(keys);
  EXPECT_EQ(f.Text(21, 54, 10), " INHIBIT  ");
  EXPECT_EQ(f.Text(18, 22, 10), " CHANNEL  ");
  EXPECT_EQ(f.program.image.ReadByte(0xEF7C), 0x01);
  for (int row = 0; row < 15; ++row) {
    EXPECT_EQ(f.Text(7 + row, 22, 10), FieldText(RadioOf(f.program), 61, 50, row, 10).substr(0, 10)) << row;
    if (row != 11) {
      EXPECT_EQ(f.Text(7 + row, 54, 10), FieldText(RadioOf(f.program), 61, 51, row, 10)) << row;
    }
  }
}

// The whole program: range edits on the Freq. range screen, then the channel screens opened
// from the menu mark the channels that the new ranges leave outside.
TEST(EditOnScreen, NarrowedRangesMarkChannelsOnTheChannelScreens) {
  ScreenFixture f(64);
  f.program.settings.expert_mode = true;
  LoadMenus(f.program);
  std::vector<std::string> keys = Then({k::kRight, k::kRight, k::kRight}, "2000\r");  // "Tx  1st" higher
  keys.insert(keys.end(), {k::kLeft, k::kLeft, k::kDown, k::kDown, k::kDown});        // "ITU  4M" higher
  keys = Then(keys, "4140\r");
  keys.insert(keys.end(), {k::kEsc, "S", "U"});
  for (const auto& key : keys) f.test.console.Type(key);
  const auto run = [&] {
    try {
      for (;;) Dispatch(f.program);
    } catch (const KeysExhausted&) {
    }
  };
  run();
  ASSERT_EQ(f.program.menus.path, "62");
  EXPECT_EQ(f.Text(UserRow(0), kRxColumn, 8), " 2182.0 ") << "receiving is still allowed";
  EXPECT_EQ(f.Text(UserRow(0), kTxColumn, 8), " 2182.0?");
  EXPECT_EQ(f.Text(UserRow(1), kTxColumn, 8), " 4125.0 ");

  for (const char* key : {"\x1b", "S", "I"}) f.test.console.Type(key);
  run();
  ASSERT_EQ(f.program.menus.path, "63");
  EXPECT_EQ(f.Text(8, 11, 8), " 4146.0?") << "4-1 lies above the new 4M band";
  EXPECT_EQ(f.Text(9, 11, 8), " 4149.0?");
  EXPECT_EQ(f.Text(18, 11, 8), " 6224.0 ") << "6-1 is untouched";
}

}  // namespace
}  // namespace zt::testing

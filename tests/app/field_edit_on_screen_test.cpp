// Edits as the user sees them: the form editor runs on the sample memory, a field is edited
// with real keys, and the screen is read while the editor waits for the next key. What an edit
// changes elsewhere (a channel's mode and comment, a mode's transmit enable, the later transmit
// ranges, another common setting) must be on the screen at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "app/layer_contexts.h"
#include "menus/menus.h"
#include "radio/field_directory.h"
#include "radio/range_tables.h"
#include "screens/screen_fixture.h"

namespace zt::testing {
namespace {

namespace k = keys;

std::vector<ScriptKey> Repeat(const ScriptKey& key, int times) { return std::vector<ScriptKey>(times, key); }

std::vector<ScriptKey> Then(std::vector<ScriptKey> keys, const std::string& typed) {
  for (char c : typed) keys.emplace_back(Key::Character(c));
  return keys;
}

// Screen column of the receive frequency on User ch (the form starts at column 2).
constexpr int kRxColumn = 10;
// Screen row of user channel n.
constexpr int UserRow(int channel) { return 8 + channel; }

TEST(EditOnScreen, ReceiveFrequencyDecidesWhetherTheChannelShowsItsModeAndComment) {
  ScreenFixture f(62);
  const Block channels_4_and_5 = Rows(UserRow(4), UserRow(5)).Columns(1, 44);
  ASSERT_TRUE(f.Shows(channels_4_and_5, R"(
 ║   4 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║
 ║   5 ║ 16420.0 │ 16420.0 │ USB │ DS 16M  ║
)"));

  // Blanked: the channel is empty, mode and comment go at once; the transmit frequency stays.
  f.Walk(Then(Repeat(k::kDown, 5), " \r"));
  EXPECT_TRUE(f.Shows(channels_4_and_5, R"(
 ║   4 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║
 ║   5 ║ {70:        }│ 16420.0 │     │         ║
)"));
  EXPECT_EQ(f.program.image.ReadByte(0xE020 + 16 * 5 + 4), 0);

  // A new receive frequency brings back a mode (mode 0) and the blanked comment; the channel
  // above is untouched.
  f.Walk(Then({}, "2182\r"));
  EXPECT_TRUE(f.Shows(channels_4_and_5, R"(
 ║   4 ║ 12290.0 │ 12290.0 │ USB │ DS 12M  ║
 ║   5 ║ {70: 2182.0 }│ 16420.0 │ USB │         ║
)"));
}

TEST(EditOnScreen, RefusedEntryShowsTheOldValueAgain) {
  ScreenFixture f(62);
  const int row = UserRow(5);
  f.Walk(Then(Repeat(k::kDown, 5), "1.2.3\r"));
  // The field stays highlighted with its old value; the message line says what is allowed
  // until the next key.
  EXPECT_TRUE(f.Shows(Rows(row, row).Columns(1, 44), R"(
 ║   5 ║ {70:16420.0 }│ 16420.0 │ USB │ DS 16M  ║
)"));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: Rx freq must be 30.0 to 29999.9 kHz}               ZT-5307(FOR TV-H385VS)
)"));
  f.Walk({k::kUp});
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));
}

TEST(EditOnScreen, TypedEntryIsShownInTheHighlightWithTheCursorOnIt) {
  ScreenFixture f(62);
  const int row = UserRow(5);
  f.Walk(Then(Repeat(k::kDown, 5), "21"));
  EXPECT_TRUE(f.Shows(Rows(row, row).Columns(1, 44), R"(
 ║   5 ║ {h:21^      }│ 16420.0 │ USB │ DS 16M  ║
)",
                      "{h:0 on 7} {^:underline}"));
}

TEST(EditOnScreen, RestrictedFieldShowsTheErrorAndKeepsItsValue) {
  ScreenFixture f(62);
  f.Walk({"4"});
  EXPECT_TRUE(f.Shows(Rows(UserRow(0), UserRow(0)).Columns(1, 44), R"(
 ║   0 ║ {70: 2182.0 }│  2182.0 │ USB │ DISTRES ║
)"));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: Edit is restricted (start with /EXPERT)}           ZT-5307(FOR TV-H385VS)
)"));
  // The next key replaces the message by the file name.
  f.Walk({k::kDown});
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));
}

TEST(EditOnScreen, DisablingReceptionShowsTheTransmitEnableCleared) {
  ScreenFixture f(65);
  const Block h3e = Rows(8 + 2, 8 + 2).Columns(1, 36);
  ASSERT_TRUE(f.Shows(h3e, R"(
 ║  H3E ║   AM │ ENABLE  │ ENABLE  ║
)"));
  f.Walk({k::kDown, k::kDown, k::kRight, " "});
  EXPECT_TRUE(f.Shows(h3e, R"(
 ║  H3E ║   AM │ {70:DISABLE} │ DISABLE ║
)"));
}

TEST(EditOnScreen, IndicationEditShowsTheOtherModesDuplicateMarksAnew) {
  ScreenFixture f(65);
  f.program.settings.expert_mode = true;
  f.program.image.WriteBytes(0xEF56, TextToBytes("USB"));  // H3E repeats the indication of J3E
  RebuildModeTables(RadioOf(f.program));
  f.Open(65);
  const Block j3e_to_h3e = Rows(8, 8 + 2).Columns(1, 36);
  ASSERT_TRUE(f.Shows(j3e_to_h3e, R"(
 ║  J3E ║  USB │ ENABLE  │ ENABLE  ║
 ║  R3E ║  R3E │ ENABLE  │ DISABLE ║
 ║  H3E ║  #2? │ ENABLE  │ ENABLE  ║
)"));
  // H3E is no longer a duplicate; the cursor field stays highlighted.
  f.Walk({"x", "y", "z", k::kEnter});
  EXPECT_TRUE(f.Shows(j3e_to_h3e, R"(
 ║  J3E ║  {70:XYZ} │ ENABLE  │ ENABLE  ║
 ║  R3E ║  R3E │ ENABLE  │ DISABLE ║
 ║  H3E ║  USB │ ENABLE  │ ENABLE  ║
)"));
}

TEST(EditOnScreen, BlankedTransmitRangeErasesTheLaterOnesOnTheScreen) {
  ScreenFixture f(64);
  f.program.settings.expert_mode = true;
  const Block transmit_ranges = Rows(7, 19).Columns(37, 72);
  ASSERT_TRUE(f.Shows(transmit_ranges, R"(
╠═════════╬═══════════╪═══════════╣
║ Tx  1st ║  1605.000 │  3999.999 ║
║ Tx  2nd ║  4000.000 │  4438.000 ║
║ Tx  3rd ║  6200.000 │  6525.000 ║
║ Tx  4th ║  8100.000 │  8815.000 ║
║ Tx  5th ║ 12230.000 │ 13200.000 ║
║ Tx  6th ║ 16360.000 │ 17410.000 ║
║ Tx  7th ║ 18780.000 │ 18900.000 ║
║ Tx  8th ║ 19680.000 │ 19800.000 ║
║ Tx  9th ║ 22000.000 │ 22855.000 ║
║ Tx 10th ║ 25070.000 │ 25210.000 ║
║ Tx 11th ║ 26100.000 │ 26175.000 ║
╚═════════╩═══════════╧═══════════╝
)"));
  f.Walk({k::kRight, k::kRight, k::kDown, " ", k::kEnter});  // "Tx  2nd" lower edge
  EXPECT_TRUE(f.Shows(transmit_ranges, R"(
╠═════════╬═══════════╪═══════════╣
║ Tx  1st ║  1605.000 │  3999.999 ║
║ Tx  2nd ║ {70:          }│           ║
║ Tx  3rd ║           │           ║
║ Tx  4th ║           │           ║
║ Tx  5th ║           │           ║
║ Tx  6th ║           │           ║
║ Tx  7th ║           │           ║
║ Tx  8th ║           │           ║
║ Tx  9th ║           │           ║
║ Tx 10th ║           │           ║
║ Tx 11th ║           │           ║
╚═════════╩═══════════╧═══════════╝
)"));
}

TEST(EditOnScreen, CommonEditShowsEveryItemAnew) {
  ScreenFixture f(61);
  f.program.settings.expert_mode = true;
  // Scan type PROGRAM, then "Freq.program" back to INHIBIT: PROGRAM scanning no longer exists
  // and the scan type on the other side of the screen reads CHANNEL at once.
  std::vector<ScriptKey> keys = Repeat(k::kDown, 11);
  keys.insert(keys.end(), {" ", " ", k::kRight, k::kDown, k::kDown, k::kDown, "\b"});
  f.Walk(keys);
  EXPECT_TRUE(f.Shows(Rows(4, 22), R"(
 ╔[Common]═════════╤════════════╗╔═════════════════╤════════════╗
 ║ ITEM            │            ║║ ITEM            │            ║
 ╠═════════════════╪════════════╣╠═════════════════╪════════════╣
 ║ Tx meter        │  RF        ║║ Indication type │  FREQUENCY ║
 ║ Tx power select │ low,mid,hi ║║ Narrow filter   │  OFF       ║
 ║ Mode sel on 2182│  DISABLE   ║║ FSK shift   [Hz]│  170       ║
 ║ Max user ch No. │        160 ║║ FSK polarity    │  NORMAL    ║
 ║ ITU FSK ch      │  USABLE    ║║ CW break-in     │  FULL      ║
 ║ ITU direction   │  NORMAL    ║║ ACC mod. input  │  ACC SEND  ║
 ║ Antenna tuner   │  KR-460/E  ║║ Mic audio input │  PTT       ║
 ║ Auto tuning use │  ON        ║║ Mic key         │  ENABLE    ║
 ║ Auto tuning type│  PTT       ║║ Mic key function│  MODE      ║
 ║ ALM timer[sec]  │         10 ║║ NMEA ID         │         01 ║
 ║ 2182 sel at ALM │  AUTOMATIC ║║ NMEA input jack │  RS-232C   ║
 ║ Scan type       │  CHANNEL   ║╠═════════════════╪════════════╣
 ║ Scan ref. [msec]│        130 ║║ Cross ch oper.  │  DISABLE   ║
 ║ Scan speed[step]│          4 ║║ ITU ch use      │  ENABLE    ║
 ║ Busy timer[sec] │          5 ║║ Freq.program    │ {70: INHIBIT  } ║
 ╚═════════════════╧════════════╝╚═════════════════╧════════════╝
)"));
  EXPECT_EQ(f.program.image.ReadByte(0xEF7C), 0x01);
}

// The whole program: range edits on the Freq. range screen, then the channel screens opened
// from the menu mark the channels that the new ranges leave outside.
TEST(EditOnScreen, NarrowedRangesMarkChannelsOnTheChannelScreens) {
  ScreenFixture f(64);
  f.program.settings.expert_mode = true;
  LoadMenus(f.program.menus);
  std::vector<ScriptKey> keys = Then({k::kRight, k::kRight, k::kRight}, "2000\r");  // "Tx  1st" higher
  keys.insert(keys.end(), {k::kLeft, k::kLeft, k::kDown, k::kDown, k::kDown});      // "ITU  4M" higher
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
  // Channel 0 still receives on 2182 kHz but no longer transmits there.
  EXPECT_TRUE(f.Shows(Rows(UserRow(0), UserRow(1)).Columns(1, 44), R"(
 ║   0 ║ {70: 2182.0 }│  2182.0?│ USB │ DISTRES ║
 ║   1 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║
)"));

  for (const char* key : {"\x1b", "S", "I"}) f.test.console.Type(key);
  run();
  ASSERT_EQ(f.program.menus.path, "63");
  // 4-1 and 4-2 lie above the new 4M band; 6-1 is untouched.
  EXPECT_TRUE(f.Shows(Rows(8, 18).Columns(1, 36), R"(
 ║  4-1 ║ {70: 4146.0?}│ USB │         ║
 ║  4-2 ║  4149.0?│ USB │         ║
 ║  4-3 ║  4417.0?│ USB │         ║
 ║  4-4 ║         │     │         ║
 ║  4-5 ║         │     │         ║
 ║  4-6 ║         │     │         ║
 ║  4-7 ║         │     │         ║
 ║  4-8 ║         │     │         ║
 ║  4-9 ║         │     │         ║
 ╠══════╬═════════╪═════╪═════════╣
 ║  6-1 ║  6224.0 │ USB │         ║
)"));
}

}  // namespace
}  // namespace zt::testing

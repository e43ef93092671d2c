#include <gtest/gtest.h>

#include "field_edit_fixture.h"
#include "platform/console.h"
#include "widgets/message_line.h"

namespace zt {
namespace {

using testing::EditingFixture;
namespace k = keys;

constexpr int kChannel5Mode = 0xE020 + 16 * 5 + 4;

TEST(ModeChoice, StepsAndTypedNamesOnAUserChannel) {
  struct Case {
    ScriptKey first;
    std::vector<ScriptKey> more;
    int want;
  };
  const std::vector<Case> cases = {
      {" ", {}, 1},                              // USB to R3E
      {"\b", {}, 6},                             // USB back to the last, " CW"
      {"l", {"s", "b", k::kEnter}, 3},           // a name, case ignored
      {"a", {"m", k::kEnter}, 2},                // " AM" found without its blank
      {"x", {"x", "x", k::kEnter, k::kEsc}, 0},  // no such mode: the old one stays, Esc ends
      {"u", {k::kEsc}, 0},
      {k::kEnter, {}, 0},
      {"*", {}, 0},  // outside the indication alphabet
      {"!", {}, 0},
      {k::kTab, {}, 0},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.Edit(11, 5, c.first, c.more);
    EXPECT_EQ(f.program.image.ReadByte(kChannel5Mode), c.want) << KeyName(c.first);
  }
}

TEST(ModeChoice, OnlyModesThatMayReceiveExceptOnChannelZero) {
  EditingFixture f;
  f.program.image.ClearBit(3, 0xEF71);  // LSB may not receive
  f.Rebuild();
  f.Edit(11, 5, "l", {"s", "b", k::kEnter, "\b"});  // refused, then one step back from USB
  EXPECT_EQ(f.program.image.ReadByte(kChannel5Mode), 6);
  f.Edit(11, 5, " ", {});  // " CW" wraps to USB
  EXPECT_EQ(f.program.image.ReadByte(kChannel5Mode), 0);

  f.Edit(11, 0, "l", {"s", "b", k::kEnter});
  EXPECT_EQ(f.program.image.ReadByte(0xE020 + 4), 3);
  EXPECT_EQ(f.MessageLine().substr(0, 5), "     ") << "channel 0's mode is free";
}

TEST(ModeChoice, ItuSimplexChannel) {
  EditingFixture f;
  f.Edit(21, 0, "f", {"s", "k", k::kEnter});
  EXPECT_EQ(f.program.image.ReadByte(0xEA30 + 4), 5);
  EXPECT_EQ(f.Shown(21, 0), "FSK");
}

TEST(ModeChoice, ModeWithAnInvalidIndicationIsFoundByItsOwnEntry) {
  EditingFixture f;
  f.program.image.WriteBytes(0xEF56, TextToBytes("USB"));  // mode 2 repeats mode 0: "#2?"
  f.Rebuild();
  EXPECT_EQ(f.program.radio.indication_list_rx, "USBR3ELSBAFSFSK CW");
  f.SetUserChannel(5, 16'420'000, 16'420'000, 4, "       ");
  f.Edit(11, 5, " ", {});
  EXPECT_EQ(f.program.image.ReadByte(kChannel5Mode), 5);
}

TEST(ModeChoice, EnterOnAMarkedModeKeepsTheChannelsMode) {
  struct Case {
    const char* what;
    std::uint8_t mode;
  };
  for (const Case& c : {Case{"a repeated indication, shown as #2?", 2}, Case{"no such mode, shown as ???", 7}}) {
    SCOPED_TRACE(c.what);
    EditingFixture f;
    f.program.image.WriteBytes(0xEF56, TextToBytes("USB"));  // mode 2 repeats mode 0
    f.Rebuild();
    f.SetUserChannel(5, 16'420'000, 16'420'000, c.mode, "       ");
    f.Edit(11, 5, k::kEnter, {});
    EXPECT_EQ(f.program.image.ReadByte(kChannel5Mode), c.mode);
  }
}

TEST(Indication, RestrictedWithoutExpertMode) {
  EditingFixture f;
  f.program.menus.path = "65";
  EditField(ScreensOf(f.program), 40, 2, " AM", ScriptKey(" "));
  EXPECT_EQ(f.MessageLine().substr(0, 25), "ERROR: Edit is restricted");
  EXPECT_EQ(f.HexAt(0xEF56, 3), "20414D");
}

TEST(Indication, SuggestionsTypedTextsAndDuplicates) {
  struct Case {
    int row;
    ScriptKey first;
    std::vector<ScriptKey> more;
    std::string want;
  };
  const std::vector<Case> cases = {
      {2, " ", {}, "H3E"},  // " AM" is the 2nd suggestion: Space wraps to the 1st
      {2, "\b", {}, "H3E"},
      {0, " ", {}, "J3E"},
      {1, " ", {}, "R3E"},                     // a single suggestion
      {2, "u", {"s", "b", k::kEnter}, " AM"},  // USB belongs to mode 0, whatever the case
      {2, "f", {"s", "k", k::kEnter}, " AM"},
      {2, "a", {"m", "2", k::kEnter}, "AM2"},
      {2, "h", {"_", "3", k::kEnter}, "H 3"},  // "_" types a blank
      {2, "_", {"_", "_", k::kEnter}, " AM"},  // a blank indication is refused
      {2, "a", {"m", k::kEsc}, " AM"},
      {2, "*", {}, " AM"},
      {2, k::kEnter, {k::kDel, k::kEnter}, "AM "},  // edit the shown text
      {2, k::kEnter, {"d", "s", "b", k::kEnter}, "DSB"},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.program.settings.expert_mode = true;
    f.Edit(40, c.row, c.first, c.more);
    EXPECT_EQ(BytesToText(f.program.image.ReadBytes(0xEF50 + 3 * c.row, 3)), c.want) << c.row << " " << c.first;
    EXPECT_EQ(f.program.radio.mode_indications[static_cast<std::size_t>(c.row)], c.want) << "tables rebuilt";
  }
}

TEST(Indication, EveryEditRebuildsTheModeTables) {
  EditingFixture f;
  f.program.settings.expert_mode = true;
  f.program.image.WriteBytes(0xEF56, TextToBytes("USB"));  // changed behind the tables' back
  f.Edit(40, 2, k::kEsc);
  EXPECT_EQ(f.program.radio.mode_indications[2], "#2?");
}

TEST(ModeEnable, ReceiveAndTransmitEnables) {
  struct Case {
    int field_id;
    int row;
    ScriptKey first;
    std::vector<ScriptKey> more;
    int want_rx;  // EF71
    int want_tx;  // EF72
  };
  const std::vector<Case> cases = {
      {41, 3, " ", {}, 0x77, 0x75},  // LSB may no longer receive
      {41, 2, " ", {}, 0x7B, 0x71},  // and H3E loses its transmit enable with it
      {41, 2, "d", {"i", "s", "a", "b", "l", "e", k::kEnter}, 0x7B, 0x71},
      {41, 2, "e", {"n", "a", "b", "l", "e", k::kEnter}, 0x7F, 0x75},
      {41, 2, "e", {"n", k::kEnter, k::kEsc}, 0x7F, 0x75},  // no such option: unchanged
      {42, 1, " ", {}, 0x7F, 0x77},                         // R3E may now transmit
      {42, 2, "\b", {}, 0x7F, 0x71},
      {41, 0, " ", {}, 0x7F, 0x75},  // J3E is never edited
      {42, 0, " ", {}, 0x7F, 0x75},
      {41, 4, k::kEsc, {}, 0x7F, 0x75},
  };
  for (const auto& c : cases) {
    EditingFixture f;
    f.Edit(c.field_id, c.row, c.first, c.more);
    EXPECT_EQ(f.program.image.ReadByte(0xEF71), c.want_rx) << c.field_id << "/" << c.row << " " << c.first;
    EXPECT_EQ(f.program.image.ReadByte(0xEF72), c.want_tx) << c.field_id << "/" << c.row << " " << c.first;
  }
}

TEST(ModeEnable, TransmitOfAModeThatMayNotReceiveIsIgnoredAndTablesFollow) {
  EditingFixture f;
  f.Edit(41, 3, " ");
  EXPECT_EQ(f.program.radio.mode_use[3], 0);
  EXPECT_EQ(f.program.radio.indication_list_rx, "USBR3E AMAFSFSK CW");
  f.Edit(42, 3, " ");
  EXPECT_EQ(f.program.image.GetBit(3, 0xEF72), 0);
  EXPECT_EQ(f.test.console.presents(), 0) << "no key was read";
  // A channel on LSB is now marked.
  f.SetUserChannel(5, 16'420'000, 16'420'000, 3, "       ");
  EXPECT_EQ(f.Shown(10, 5), "16420.0?");
  f.Edit(41, 3, " ");
  EXPECT_EQ(f.program.radio.mode_use[3], 1);
  EXPECT_EQ(f.Shown(10, 5), "16420.0 ");
}

TEST(FindDuplicate, ComparesEntriesOfTheTextsLengthButNotItsOwn) {
  struct Case {
    std::string list, text;
    int own;
    std::optional<int> want;
  };
  const std::vector<Case> cases = {
      {"USBR3E AM", "usb", 2, 0}, {"USBR3E AM", "USB", 0, {}}, {"USBR3E AM", "AM ", 2, {}},
      {"USBR3E AM", "AM ", 0, 2}, {"USBR3E AM", "3E ", 0, {}},  // only whole entries count
      {"", "USB", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FindDuplicate(c.list, c.text, c.own), c.want) << c.text << " " << c.own;
}

}  // namespace
}  // namespace zt

// Field edits through the whole program: start-up on the default image, the keys a user
// types through the menus and the form editor, then the screen as the user sees it and the
// bytes in the memory. One fresh program per case.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "app/startup.h"
#include "core/screen_templates.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "radio/field_directory.h"
#include "support/program_fixture.h"

namespace zt::testing {
namespace {

// A key script: characters as typed ("\r" Enter, "\b" Backspace), and <D> <U> <L> <R> for the
// arrows, <E> for Esc.
std::vector<ScriptKey> KeysOf(const std::string& script) {
  static const std::map<char, Key> named = {
      {'D', keys::kDown}, {'U', keys::kUp}, {'L', keys::kLeft}, {'R', keys::kRight}, {'E', keys::kEsc}};
  std::vector<ScriptKey> out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '<' && i + 2 < script.size() && script[i + 2] == '>' && named.count(script[i + 1]) > 0) {
      out.push_back(named.at(script[i + 1]));
      i += 2;
    } else {
      out.emplace_back(Key::Character(script[i]));
    }
  }
  return out;
}

std::string Downs(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "<D>";
  return out;
}

struct Shown {
  int row, column;
  std::string text;
};

struct Stored {
  int address;
  std::string hex;
};

struct WholeProgram {
  explicit WholeProgram(bool expert) {
    f.test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";  // the default image beside it
    StartUp(f.program, expert ? std::vector<std::string>{"/EXPERT"} : std::vector<std::string>{});
  }
  // The main loop until the script is used up.
  void Run(const std::string& script) {
    for (const ScriptKey& key : KeysOf(script)) f.test.console.Type(key);
    f.RunUntilKeysUsed();
  }
  std::string Text(int row, int column, std::size_t length) const {
    return f.program.screen.TextAt(row, column, static_cast<int>(length));
  }
  std::string Hex(int address, std::size_t bytes) const {
    return BytesToHex(f.program.image.ReadBytes(address, static_cast<int>(bytes)));
  }
  // The screen in the notation of support/screen_expect.h, for failures.
  std::string Screen() const { return ScreenNotation(f.program.screen, WholeScreen()); }

  ProgramFixture f;
};

// Common screen: the value columns and the screen row of item row r.
constexpr int kLeft = 22, kRight = 54;
constexpr int CommonRow(int r) { return 7 + r; }

// Every Common item edited on the screen, each with another way of choosing (Space, Backspace,
// a typed name, a typed number): what the item then shows, and the whole settings area, so
// that a write to a wrong place or a neighbour's bit shows up.
TEST(EditThroughTheProgram, EveryCommonItem) {
  struct Case {
    int field_id, row;
    std::string keys;  // typed on the item
    std::string shown;
    std::map<int, std::uint8_t> changed;  // within EF70-EF83
    bool expert = false;
  };
  const std::vector<Case> cases = {
      {50, 0, "ant c\r", " ANT C    ", {{0xEF79, 0x8E}}},
      {50, 1, "\b", " mid,high ", {{0xEF74, 0x02}}},
      {50, 2, " ", " ENABLE   ", {{0xEF79, 0x4E}}},
      {50, 3, "99\r", "        99", {{0xEF75, 0x00}, {0xEF76, 0x99}}},
      {50, 4, "\b", " INHIBIT  ", {{0xEF82, 0x42}}},
      {50, 5, "reverse\r", " REVERSE  ", {{0xEF79, 0x2E}}},
      {50, 6, "\b", " KW-8     ", {{0xEF7B, 0x02}}},
      {50, 7, "off\r", " OFF      ", {{0xEF82, 0x82}}},
      {50, 8, " ", " FREQUENCY", {{0xEF79, 0x1E}}},
      {50, 9, " ", "        50", {{0xEF77, 0x50}}},
      {50, 10, "manual\r", " MANUAL   ", {{0xEF79, 0x06}}},
      {50, 11, "\b", " OFF      ", {{0xEF79, 0x0A}}},  // scanning off, the selector stays 01
      {50, 12, "139\r", "       140", {{0xEF78, 0x14}}},
      {50, 13, "10\r", "        10", {{0xEF7D, 0x10}}},
      {50, 14, "0\r", "         0", {{0xEF80, 0x00}}},
      {51, 0, "frq only\r", " FRQ ONLY ", {{0xEF79, 0x0C}, {0xEF82, 0xE2}}},
      {51, 1, " ", " ON       ", {{0xEF82, 0xD2}}},
      {51, 2, "850\r", " 850      ", {{0xEF7E, 0x02}}},
      {51, 3, " ", " REVERSE  ", {{0xEF82, 0xCA}}},
      {51, 4, "semi\r", " SEMI     ", {{0xEF7F, 0x01}}},
      {51, 5, "\b", " PTT/ACC  ", {{0xEF79, 0x0F}}},
      {51, 6, "ptt/acc\r", " PTT/ACC  ", {{0xEF7A, 0x80}}},
      {51, 7, "\b", " DISABLE  ", {{0xEF82, 0xC0}}},
      {51, 8, "none\r", " NONE     ", {{0xEF83, 0xFF}}},
      {51, 9, "7\r", "        07", {{0xEF81, 0x07}}},
      {51, 10, "clone\r", " CLONE    ", {{0xEF82, 0xC6}}},
      {51, 12, "enable\r", " ENABLE   ", {{0xEF70, 0xB0}}, true},
      {51, 13, "\b", " DISABLE  ", {{0xEF70, 0x80}}, true},
      {51, 14, "inhibit\r", " INHIBIT  ", {{0xEF70, 0x20}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field_id) + "/" + std::to_string(c.row) + " " + c.keys);
    WholeProgram p(c.expert);
    Bytes want = p.f.program.image.ReadBytes(0xEF70, 20);
    for (const auto& [address, value] : c.changed) want[static_cast<std::size_t>(address - 0xEF70)] = value;
    p.Run(Downs(c.row) + (c.field_id == 51 ? "<R>" : "") + c.keys);
    EXPECT_EQ(p.Text(CommonRow(c.row), c.field_id == 50 ? kLeft : kRight, 10), c.shown) << p.Screen();
    EXPECT_EQ(p.Hex(0xEF70, 20), BytesToHex(want));
    EXPECT_EQ(p.Text(25, 1, 11), "NONAME.RMX ");
  }
}

// User ch columns on the screen, and the screen row of channel n.
constexpr int kRx = 10, kTx = 20, kMode = 30, kComment = 36;
constexpr int UserRow(int n) { return 8 + n; }
constexpr int kChannel5 = 0xE020 + 16 * 5;

const std::string kRestricted = "ERROR: Edit is restricted";

// The edge cases of field editing as the user meets them on the screens.
TEST(EditThroughTheProgram, EdgeCasesOnTheScreens) {
  struct Case {
    const char* what;
    bool expert;
    std::string keys;  // from start-up on the Common screen
    std::vector<Shown> shown;
    std::vector<Stored> stored;
  };
  const std::string channel5 = "<E>SU" + Downs(5);
  const std::string channel6 = "<E>SU" + Downs(6);
  const std::vector<Case> cases = {
      {"2182 on channel 5", false, channel5 + "2182\r", {{UserRow(5), kRx, " 2182.0 "}}, {{kChannel5, "02182000"}}},
      {"a blank inside is ignored",
       false,
       channel5 + "21 82\r",
       {{UserRow(5), kRx, " 2182.0 "}},
       {{kChannel5, "02182000"}}},
      {"a letter as first key ends the entry unchanged",
       false,
       channel5 + "x",
       {{UserRow(5), kRx, "16420.0 "}, {25, 1, "NONAME.RMX "}},
       {{kChannel5, "1642000000"}}},
      {"letters cannot be typed",
       false,
       channel6 + "4a1x2s5\r",
       {{UserRow(6), kRx, " 4125.0 "}, {UserRow(6), kMode, "USB"}},
       {}},
      {"blanking the transmit frequency leaves mode and comment",
       false,
       channel5 + "<R> \r",
       {{UserRow(5), kRx, "16420.0 \xB3         \xB3 USB \xB3 DS 16M "}},
       {{kChannel5, "164200000044532031364D20"}, {kChannel5 + 12, "FFFFFFFF"}}},
      {"a transmit frequency outside every transmit range is refused",
       false,
       channel5 + "<R>5000\r",
       {{UserRow(5), kTx, "16420.0 "}},
       {{kChannel5 + 12, "16420000"}}},
      {"channel 0's transmit frequency is restricted",
       false,
       "<E>SU<R>4",
       {{UserRow(0), kTx, " 2182.0 "}, {25, 1, kRestricted}},
       {{0xE02C, "02182000"}}},
      {"channel 0's mode is free",
       false,
       "<E>SU<R><R> ",
       {{UserRow(0), kMode, "R3E"}, {25, 1, "NONAME.RMX "}},
       {{0xE024, "01"}}},
      {"channel 0's comment is free",
       false,
       "<E>SU<R><R><R>sos\r",
       {{UserRow(0), kComment, "SOS    "}, {25, 1, "NONAME.RMX "}},
       {{0xE025, "534F5320202020"}}},
      {"a lower-case comment is stored in capitals",
       false,
       "<E>SU<D><R><R><R>ship\r",
       {{UserRow(1), kComment, "SHIP   "}},
       {{0xE035, "53484950202020"}}},
      // LSB (mode 3) may no longer receive: channel 0 may still take it, channel 1 not; the
      // refused name waits for another key, and Esc keeps the old mode.
      {"channel 0 offers every valid mode, the others only those that receive",
       false,
       "<E>SM<D><D><D><R> <E>SU<R><R>lsb\r<D>lsb\r<E>",
       {{UserRow(0), kRx, " 2182.0 \xB3  2182.0 \xB3 LSB"}, {UserRow(1), kMode, "USB"}},
       {{0xE024, "03"}, {0xE034, "00"}}},
      {"an ITU simplex frequency outside its band is refused",
       false,
       "<E>SI6227\r",
       {{8, 11, " 4146.0 "}},
       {{0xEA30, "04146000"}}},
      {"blanking an ITU simplex frequency empties the channel",
       false,
       "<E>SI<R><R>dsc\r<L><L> \r",
       {{8, 11, "        \xB3     \xB3        "}},
       {{0xEA30, "FFFFFFFF0020202020202020"}}},
      {"every Freq. range field is restricted: Rx lower edge",
       false,
       "<E>SF1",
       {{8, 14, "   30.000 "}, {25, 1, kRestricted}},
       {{0xEEB0, "00030000"}}},
      {"every Freq. range field is restricted: an ITU band edge",
       false,
       "<E>SF<D><D><D><R>\r",
       {{11, 26, " 4438.000 "}, {25, 1, kRestricted}},
       {{0xEF14, "04438000"}}},
      {"every Freq. range field is restricted: a transmit edge",
       false,
       "<E>SF<R><R><R>" + Downs(10) + " ",
       {{18, 61, "26175.000 "}, {25, 1, kRestricted}},
       {{0xEF0C, "26175000"}}},
      {"a mode indication is restricted",
       false,
       "<E>SMx",
       {{8, 12, "USB"}, {25, 1, kRestricted}},
       {{0xEF50, "555342"}}},
      {"ITU ch use is restricted",
       false,
       "<R>" + Downs(13) + " ",
       {{CommonRow(13), kRight, " ENABLE   "}, {25, 1, kRestricted}},
       {{0xEF70, "A0"}}},
      {"Freq.program is restricted",
       false,
       "<R>" + Downs(14) + "\b",
       {{CommonRow(14), kRight, " RX ONLY  "}, {25, 1, kRestricted}},
       {{0xEF70, "A0"}}},
      {"blanking the lower edge of Tx 3rd clears both edges and the later ranges",
       true,
       "<E>SF<R><R><D><D> \r",
       {{10, 49, "          \xB3           \xBA"}, {11, 49, "          \xB3           \xBA"}},
       {{0xEEC8, "FFFFFFFFFFFFFFFF"}, {0xEF08, "FFFFFFFFFFFFFFFF"}}},
      {"blanking an edge of Tx 1st does nothing",
       true,
       "<E>SF<R><R> \r<R> \r",
       {{8, 49, " 1605.000 \xB3  3999.999 "}},
       {{0xEEB8, "0160500003999999"}}},
      {"a receive edge is not blanked either", true, "<E>SF \r", {{8, 14, "   30.000 "}}, {{0xEEB0, "00030000"}}},
      {"a range edge takes 1 Hz steps", true, "<E>SF<R>25000.0005\r", {{8, 26, "25000.001 "}}, {{0xEEB4, "25000001"}}},
      {"ALM timer: Space stores the suggestion",
       false,
       Downs(9) + " ",
       {{CommonRow(9), kLeft, "        50"}},
       {{0xEF77, "50"}}},
      {"ALM timer: 120 is above 99",
       false,
       Downs(9) + "120\r",
       {{CommonRow(9), kLeft, "        10"}},
       {{0xEF77, "10"}}},
      {"Scan type without a frequency program steps from CH RESUME to OFF",
       true,
       "<R>" + Downs(14) + "inhibit\r<L><U><U><U>  ",
       {{CommonRow(11), kLeft, " OFF      "}, {CommonRow(14), kRight, " INHIBIT  "}},
       {{0xEF79, "0A"}, {0xEF7C, "01"}}},
      {"Scan type with a frequency program steps from CH RESUME to PROGRAM",
       false,
       Downs(11) + "  ",
       {{CommonRow(11), kLeft, " PROGRAM  "}},
       {{0xEF79, "0E"}, {0xEF7C, "00"}}},
      {"disabling reception of mode 3 clears its transmit enable",
       false,
       "<E>SM<D><D><D><R><R> <L> ",
       {{11, 18, "DISABLE \xB3 DISABLE"}},
       {{0xEF71, "77"}, {0xEF72, "75"}}},
      {"the transmit enable of a mode that may not receive changes nothing",
       false,
       "<E>SM<D><D><D><R> <R> \b",
       {{11, 18, "DISABLE \xB3 DISABLE"}},
       {{0xEF71, "77"}, {0xEF72, "75"}}},
      {"J3E's enables are never edited", false, "<E>SM<R> <R>\b", {{8, 18, "ENABLE  \xB3 ENABLE "}}, {{0xEF71, "7F"}}},
      {"usb for mode 2 while mode 0 shows USB stores nothing",
       true,
       "<E>SM<D><D>usb\r",
       {{10, 12, " AM"}},
       {{0xEF56, "20414D"}}},
      {"an indication is stored in capitals and the channels show it",
       true,
       "<E>SMj3e\r<E>SU",
       {{UserRow(0), kMode, "J3E"}},
       {{0xEF50, "4A3345"}}},
      {"the information text keeps its case",
       false,
       "<E>SNSea Star\r",
       {{6, 4, "Sea Star                        "}},
       {{0xE000, "536561205374617220"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WholeProgram p(c.expert);
    p.Run(c.keys);
    for (const Shown& s : c.shown) EXPECT_EQ(p.Text(s.row, s.column, s.text.size()), s.text) << p.Screen();
    for (const Stored& s : c.stored) EXPECT_EQ(p.Hex(s.address, s.hex.size() / 2), s.hex);
  }
}

}  // namespace
}  // namespace zt::testing

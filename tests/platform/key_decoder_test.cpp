#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/console.h"
#include "support/test_keys.h"

namespace zt {
namespace {

// Every key the bytes make, the bytes fed at once and read until nothing more comes; a
// pending rest is then read as if the terminal had stopped sending.
std::vector<Key> Decode(KeyDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes);
  std::vector<Key> out;
  while (auto key = decoder.Next(false)) out.push_back(*key);
  while (decoder.Pending()) {
    if (auto key = decoder.Next(true)) out.push_back(*key);
  }
  return out;
}

std::string Show(const std::vector<Key>& keys) { return KeyNames(keys); }

constexpr Key C(char c) { return Key::Character(c); }

TEST(KeyDecoder, TurnsWhatTerminalsSendIntoKeys) {
  using namespace keys;
  const struct {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"letters", "aZ~", {C('a'), C('Z'), C('~')}},
      {"Enter and Ctrl-Enter", "\r\n", {kEnter, kCtrlEnter}},
      {"Backspace both ways", std::string("\x7f\x08"), {kBackspace, kBackspace}},
      {"Tab, Ctrl-C, code 0", std::string("\t\x03\0", 3), {kTab, Ctrl('C'), C('\0')}},
      {"lone Esc", "\x1b", {kEsc}},
      {"Esc then a letter", "\x1bx", {kEsc, C('x')}},
      {"cursor keys", "\x1b[A\x1b[B\x1b[D\x1b[C", {kUp, kDown, kLeft, kRight}},
      {"application cursor keys", "\x1bOA\x1bOB\x1bOD\x1bOC", {kUp, kDown, kLeft, kRight}},
      {"Home and End", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1bOF", {kHome, kEnd, kHome, kEnd, kHome, kEnd}},
      {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
      {"F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
      {"F5-F12",
       "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {F(5), F(6), F(7), F(8), F(9), F(10), F(11), F(12)}},
      {"Linux console F1", "\x1b[[A", {F(1)}},
      {"Shift-Tab", "\x1b[Z", {kShiftTab}},
      {"Ctrl-Left and Ctrl-Right", "\x1b[1;5D\x1b[1;5C", {kCtrlLeft, kCtrlRight}},
      {"Ctrl-Home and Ctrl-End: xterm, VT with modifiers, rxvt",
       "\x1b[1;5H\x1b[1;5F\x1b[1;5~\x1b[4;5~\x1b[7^\x1b[8^",
       {kCtrlHome, kCtrlEnd, kCtrlHome, kCtrlEnd, kCtrlHome, kCtrlEnd}},
      {"the bounds of a bracketed paste", "\x1b[200~a\rb\x1b[201~", {kPasteStart, C('a'), kEnter, C('b'), kPasteEnd}},
      {"Shift-Home and Shift-End",
       "\x1b[1;2H\x1b[1;2F",
       {Key::Named(KeyCode::kHome, kShift), Key::Named(KeyCode::kEnd, kShift)}},
      {"xterm's modified arrows",
       "\x1b[1;2A\x1b[1;2B\x1b[1;5C\x1b[1;3D\x1b[1;6A",
       {Key::Named(KeyCode::kUp, kShift), Key::Named(KeyCode::kDown, kShift), kCtrlRight,
        Key::Named(KeyCode::kLeft, kAlt), Key::Named(KeyCode::kUp, kShift | kCtrl)}},
      {"modified keys of the tilde form and F1-F4",
       "\x1b[15;2~\x1b[3;5~\x1b[1;2P",
       {Key::Named(F(5).code, kShift), Key::Named(KeyCode::kDel, kCtrl), Key::Named(KeyCode::kF1, kShift)}},
      {"rxvt: shifted arrows and Ctrl-Up, Ctrl-Down",
       "\x1b[a\x1b[d\x1bOa\x1bOb",
       {Key::Named(KeyCode::kUp, kShift), Key::Named(KeyCode::kLeft, kShift), Key::Named(KeyCode::kUp, kCtrl),
        Key::Named(KeyCode::kDown, kCtrl)}},
      {"meta alone is not reported", "\x1b[1;9A", {kUp}},
      {"a mouse report is no key",
       "\x1b[<0;3;4M"
       "a",
       {C('a')}},
      {"CSI u with Ctrl", "\x1b[97;5u", {Ctrl('A')}},
      {"UTF-8 box line and e acute", "\xe2\x94\x80\xc3\xa9", {C('\xc4'), C('\x82')}},
      {"a character outside CP437 is dropped",
       "\xe2\x82\xac"
       "b",
       {C('b')}},
      {"broken UTF-8 is dropped",
       "\xc3"
       "c",
       {C('c')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    EXPECT_EQ(Show(Decode(decoder, c.bytes)), Show(c.keys));
  }
}

TEST(KeyDecoder, AnUnfinishedSequenceWaitsUnlessTheTerminalStopped) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_TRUE(decoder.Pending());
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next(false), keys::kUp);
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  EXPECT_EQ(decoder.Next(true), keys::kEsc);
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoder, SequencesFromTheTerminalsDescriptionComeFirst) {
  KeyDecoder decoder;
  decoder.AddSequence("\x1b[11^", keys::kCtrlRight);
  decoder.AddSequence("\x1bO5C", keys::kCtrlRight);
  EXPECT_EQ(Show(Decode(decoder, "\x1b[11^\x1bO5C")), Show({keys::kCtrlRight, keys::kCtrlRight}));
  // While the bytes may still grow into a described sequence, they wait for the rest.
  decoder.Feed("\x1b[11");
  EXPECT_EQ(decoder.Next(false), std::nullopt);
  decoder.Feed("^");
  EXPECT_EQ(decoder.Next(false), keys::kCtrlRight);
}

TEST(KeyDecoder, ANonUnicodeTerminalsHighBytesAreDropped) {
  KeyDecoder decoder(false);
  EXPECT_EQ(Show(Decode(decoder, "\xe9x")), Show({C('x')}));
}

// What a PC keyboard made of a key: bindings fall back to it, so a modifier nobody binds
// leaves the key as it was, and the Ctrl keys the PC had stay keys of their own.
TEST(Key, AsThePcKeyboardKnewIt) {
  using namespace keys;
  const struct {
    Key key;
    Key pc_key;
  } cases[] = {
      {Key::Named(KeyCode::kUp, kShift), kUp},
      {Key::Named(KeyCode::kDown, kCtrl | kAlt), kDown},
      {Key::Named(F(5).code, kShift), F(5)},
      {Key::Named(KeyCode::kLeft, kCtrl | kShift), kCtrlLeft},
      {Key::Named(KeyCode::kEnd, kCtrl), kCtrlEnd},
      {Key::Named(KeyCode::kRight, kAlt), kRight},
      {kCtrlHome, kCtrlHome},
      {C('a'), C('a')},
      {kResize, kResize},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(KeyName(c.key));
    EXPECT_EQ(c.key.AsPcKey(), c.pc_key);
  }
}

}  // namespace
}  // namespace zt

#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/console.h"

namespace zt {
namespace {

// Every key the bytes make, the bytes fed at once and read until nothing more comes; a
// pending rest is then read as if the terminal had stopped sending.
std::vector<std::string> Decode(KeyDecoder& decoder, std::string_view bytes) {
  decoder.Feed(bytes);
  std::vector<std::string> out;
  while (auto key = decoder.Next(false)) out.push_back(*key);
  while (decoder.Pending()) {
    if (auto key = decoder.Next(true)) out.push_back(*key);
  }
  return out;
}

std::string Show(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) {
    out += "[";
    for (unsigned char c : key) out += std::to_string(c) + ",";
    out += "]";
  }
  return out;
}

TEST(KeyDecoder, TurnsWhatTerminalsSendIntoKeyStrings) {
  using namespace keys;
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {"letters", "aZ~", {"a", "Z", "~"}},
      {"Enter and Ctrl-Enter", "\r\n", {kEnter, kCtrlEnter}},
      {"Backspace both ways", std::string("\x7f\x08"), {kBackspace, kBackspace}},
      {"Tab, Ctrl-C, code 0", std::string("\t\x03\0", 3), {kTab, Ctrl('C'), std::string(1, '\0')}},
      {"lone Esc", "\x1b", {kEsc}},
      {"Esc then a letter", "\x1bx", {kEsc, "x"}},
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
      {"the bounds of a bracketed paste", "\x1b[200~a\rb\x1b[201~", {kPasteStart, "a", kEnter, "b", kPasteEnd}},
      {"Shift-Home is Home", "\x1b[1;2H\x1b[1;2F", {kHome, kEnd}},
      {"a mouse report is no key",
       "\x1b[<0;3;4M"
       "a",
       {"a"}},
      {"CSI u with Ctrl", "\x1b[97;5u", {Ctrl('A')}},
      {"UTF-8 box line and e acute", "\xe2\x94\x80\xc3\xa9", {std::string(1, '\xc4'), std::string(1, '\x82')}},
      {"a character outside CP437 is dropped",
       "\xe2\x82\xac"
       "b",
       {"b"}},
      {"broken UTF-8 is dropped",
       "\xc3"
       "c",
       {"c"}},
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
  EXPECT_EQ(Show(Decode(decoder, "\xe9x")), Show({"x"}));
}

}  // namespace
}  // namespace zt

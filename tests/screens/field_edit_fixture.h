// A program holding a small, legal memory (ranges, modes, a few channels, common settings)
// and a helper that edits one field as the form editor does: the field's shown text, the
// first key, then the scripted keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/layer_contexts.h"
#include "radio/field_directory.h"
#include "radio/field_text.h"
#include "radio/range_tables.h"
#include "screens/field_editing.h"
#include "support/program_fixture.h"

namespace zt::testing {

inline Bytes Hz(std::int64_t hz) { return EncodeBcd(hz, 8); }

// A typed text as keys, one character each ("\r" is Enter).
inline std::vector<ScriptKey> TypedKeys(const std::string& text) {
  std::vector<ScriptKey> keys;
  for (char c : text) keys.emplace_back(Key::Character(c));
  return keys;
}

struct EditingFixture : ProgramFixture {
  // Where the edited field stands on the screen.
  static constexpr int kRow = 9;
  static constexpr int kColumn = 20;

  EditingFixture() {
    MemoryImage& m = program.image;
    // Receive 30 kHz to 29999.999 kHz; transmit 1605-3999.999, 4000-4438, 6200-6525 kHz, the
    // rest empty; ITU bands 4M and 6M as the regulations have them, the others above them.
    m.WriteBytes(0xEEB0, Hz(30'000));
    m.WriteBytes(0xEEB4, Hz(29'999'999));
    for (int i = 0; i < 11; ++i) {
      m.WriteBytes(0xEEB8 + 8 * i, Bytes(8, 0xFF));
    }
    SetTxRange(0, 1'605'000, 3'999'999);
    SetTxRange(1, 4'000'000, 4'438'000);
    SetTxRange(2, 6'200'000, 6'525'000);
    const std::int64_t bands[8][2] = {{4'000'000, 4'438'000},   {6'200'000, 6'525'000},   {8'100'000, 8'815'000},
                                      {12'230'000, 13'200'000}, {16'360'000, 17'410'000}, {18'780'000, 18'900'000},
                                      {22'000'000, 22'855'000}, {25'070'000, 25'210'000}};
    for (int b = 0; b < 8; ++b) {
      m.WriteBytes(0xEF10 + 8 * b, Hz(bands[b][0]));
      m.WriteBytes(0xEF14 + 8 * b, Hz(bands[b][1]));
    }
    // Modes: USB R3E " AM" LSB AFS FSK " CW"; all receive, R3E and LSB do not transmit.
    m.WriteBytes(0xEF50, TextToBytes("USBR3E AMLSBAFSFSK CW"));
    m.WriteByte(0xEF71, 0x7F);
    m.WriteByte(0xEF72, 0x75);
    // Every user and ITU channel empty, then channel 0 (2182 kHz) and channel 5 (16420 kHz).
    for (int ch = 0; ch <= 160; ++ch) EmptyChannel(m, UserChannelAddress(ch));
    for (int r = 0; r < 72; ++r) EmptyChannel(m, ItuChannelAddress(r));
    SetUserChannel(0, 2'182'000, 2'182'000, 0, "DISTRES");
    SetUserChannel(5, 16'420'000, 16'420'000, 0, "DS 16M ");
    SetItuChannel(0, 4'146'000, 0);
    // Common settings as the default memory has them.
    m.WriteByte(0xEF70, 0xA0);  // ITU ch use ENABLE, Freq.program RX ONLY
    m.WriteByte(0xEF74, 0x03);
    m.WriteBytes(0xEF75, {0x01, 0x60});
    m.WriteByte(0xEF77, 0x10);
    m.WriteByte(0xEF78, 0x13);
    m.WriteByte(0xEF79, 0x0E);  // 2182 sel AUTOMATIC, scan on, indication on
    m.WriteByte(0xEF7A, 0x00);
    m.WriteByte(0xEF7B, 0x00);
    m.WriteByte(0xEF7C, 0x01);
    m.WriteByte(0xEF7D, 0x04);
    m.WriteByte(0xEF7E, 0x00);
    m.WriteByte(0xEF7F, 0x02);
    m.WriteByte(0xEF80, 0x05);
    m.WriteByte(0xEF81, 0x01);
    m.WriteByte(0xEF82, 0xC2);  // ITU FSK USABLE, auto tuning ON, mic key ENABLE
    m.WriteByte(0xEF83, 0x12);
    m.WriteBytes(0xE000, TextToBytes("TV-H385VS DEFAULT MEMORY        "));
    Rebuild();
  }

  void Rebuild() {
    RebuildRangeTables(RadioOf(program));
    RebuildModeTables(RadioOf(program));
  }
  void SetTxRange(int i, std::int64_t lower, std::int64_t higher) {
    program.image.WriteBytes(0xEEB8 + 8 * i, Hz(lower));
    program.image.WriteBytes(0xEEBC + 8 * i, Hz(higher));
  }
  void SetUserChannel(int ch, std::int64_t rx, std::int64_t tx, int mode, const std::string& comment) {
    ChannelRecord record;
    record.rx = Hz(rx);
    record.mode = static_cast<std::uint8_t>(mode);
    record.comment = comment;
    record.tx = tx > 0 ? Hz(tx) : Bytes(4, 0xFF);
    record.Write(program.image, UserChannelAddress(ch));
  }
  void SetItuChannel(int record_index, std::int64_t hz, int mode) {
    ChannelRecord record;
    record.rx = Hz(hz);
    record.mode = static_cast<std::uint8_t>(mode);
    record.comment = "       ";
    record.tx = Bytes(4, 0xFF);
    record.Write(program.image, ItuChannelAddress(record_index));
  }

  static int ScreenOf(int field_id) {
    const int screens[] = {0, 62, 63, 64, 65, 61, 66};
    return screens[field_id / 10];
  }
  static int WidthOf(int field_id) {
    switch (field_id) {
      case 10:
      case 13:
      case 20:
        return 8;
      case 11:
      case 21:
      case 40:
        return 3;
      case 12:
      case 22:
      case 41:
      case 42:
        return 7;
      case 60:
        return 32;
      default:
        return 10;
    }
  }

  // Edits the field with `first` as the key that started the edit and `more` typed after it.
  // Fails the test when keys are left over or the editor wanted more.
  void Edit(int field_id, int row, const ScriptKey& first, const std::vector<ScriptKey>& more = {}) {
    program.menus.path = std::to_string(ScreenOf(field_id));
    const std::string text =
        FieldText(RadioOf(program), program.menus.path.ScreenCode(), field_id, row, WidthOf(field_id));
    for (const auto& key : more) test.console.Type(key);
    program.screen.Locate(kRow, kColumn);
    program.screen.SetColours(0, 7);
    try {
      EditField(ScreensOf(program), field_id, row, text, first);
    } catch (const KeysExhausted&) {
      ADD_FAILURE() << "the edit of field " << field_id << " row " << row << " waited for more keys";
    }
    EXPECT_EQ(test.console.KeysLeft(), 0u) << "keys left after editing field " << field_id << " row " << row;
  }
  // Types a text: its first character starts the edit, the others follow ("\r" is Enter).
  void Type(int field_id, int row, const std::string& keys) {
    std::vector<ScriptKey> more;
    for (std::size_t i = 1; i < keys.size(); ++i) more.emplace_back(Key::Character(keys[i]));
    Edit(field_id, row, keys.substr(0, 1), more);
  }

  std::string Shown(int field_id, int row) {
    program.menus.path = std::to_string(ScreenOf(field_id));
    return FieldText(RadioOf(program), program.menus.path.ScreenCode(), field_id, row, WidthOf(field_id));
  }
  std::string HexAt(int address, int count) const { return BytesToHex(program.image.ReadBytes(address, count)); }
  std::string MessageLine() const { return program.screen.TextAt(program.screen.Rows(), 1, 30); }
};

}  // namespace zt::testing

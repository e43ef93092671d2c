// Where every field of the six screens lives in the memory image and how its value is read:
// LocateField, DecodeBcd, the readers of the settings spread over several bits, the mic key
// code table, the channel record and the character filter that keeps texts in their alphabets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/memory_image.h"
#include "core/value_status.h"
#include "data/radio_layout.h"

namespace zt {

// Field ids of the screen templates.
namespace field {
constexpr int kUserRx = 10;
constexpr int kUserMode = 11;
constexpr int kUserComment = 12;
constexpr int kUserTx = 13;
constexpr int kItuFrequency = 20;
constexpr int kItuMode = 21;
constexpr int kItuComment = 22;
constexpr int kLeftLower = 30;  // receive range (row 0) and ITU bands (rows 3 to 10)
constexpr int kLeftHigher = 31;
constexpr int kTxLower = 32;  // transmit range row + 1
constexpr int kTxHigher = 33;
constexpr int kModeIndication = 40;
constexpr int kModeRxEnable = 41;
constexpr int kModeTxEnable = 42;
constexpr int kCommonLeft = 50;
constexpr int kCommonRight = 51;
constexpr int kInfoText = 60;
}  // namespace field

inline constexpr std::string_view kCommentAlphabet = data::kCommentAlphabet;
inline constexpr std::string_view kIndicationAlphabet = data::kIndicationAlphabet;

// The 16-byte record of a user or ITU simplex channel.
struct ChannelRecord {
  static constexpr int kSize = data::kChannelRecordSize;
  static constexpr int kRxOffset = data::kRecordRxOffset;
  static constexpr int kModeOffset = data::kRecordModeOffset;
  static constexpr int kCommentOffset = data::kRecordCommentOffset;
  static constexpr int kCommentLength = data::kRecordCommentLength;
  static constexpr int kTxOffset = data::kRecordTxOffset;

  Bytes rx;  // 4 bytes; FF FF FF FF: empty channel
  std::uint8_t mode = 0;
  std::string comment;  // 7 characters
  Bytes tx;             // 4 bytes; FF FF FF FF: receive only

  static ChannelRecord Read(const MemoryImage& image, int address);
  void Write(MemoryImage& image, int address) const;
};

int UserChannelAddress(int channel);  // channel 0 to 160
int ItuChannelAddress(int record);    // record 9 * band + channel - 1, 0 to 71
bool IsItuSeparatorRow(int row);      // the row between two bands on the ITU simplex screen
int ItuRecordOfRow(int row);
int ItuBandOfRow(int row);

// An empty channel: no frequencies, mode 00, a blank comment.
void EmptyChannel(MemoryImage& image, int address);

// FF FF FF FF, the marker of no frequency.
bool IsEmptyFrequency(const Bytes& bytes);
Bytes EmptyFrequency();
// `value` as `digits` decimal digits with leading zeros, two per byte (8 digits: a frequency).
Bytes EncodeBcd(std::int64_t value, int digits);

// The result of DecodeBcd: the status, and the decoded number whenever the bytes are packed
// decimal (also with status -2, -3 or -4); `value` is 0 when the status is -1.
struct BcdReading {
  ValueStatus status = status::kNotBcd;
  std::int32_t value = 0;
  bool has_value() const { return status != status::kNotBcd; }
};

BcdReading DecodeBcd(const Bytes& bytes, std::int32_t lower, std::int32_t upper);
BcdReading DecodeBcdAt(const MemoryImage& image, int address, int count, std::int32_t lower, std::int32_t upper);

// Where a field is: `address` and `bit` (flags) when found. "Scan type", "Indication type" and
// "Freq.program" are found without an address (0); their readers below give their values.
struct FieldLocation {
  bool found = false;
  int address = 0;
  int bit = 0;
};

// The field `field_id` at 0-based `row` of the screen `screen_code` (61 to 66).
FieldLocation LocateField(const MemoryImage& image, int screen_code, int field_id, int row);
// "Max user ch No." as LocateField judges it: 1 to 160, 160 when the stored value is invalid.
int MaxUserChannel(const MemoryImage& image);

// "Indication type": 0 FRQ ONLY, 1 FREQUENCY, 2 COMMENT.
int ReadIndicationType(const MemoryImage& image);
void StoreIndicationType(MemoryImage& image, int index);
// "Freq.program": 0 INHIBIT, 1 RX ONLY, 2 RX/TX; the invalid combination (transmit without
// receive) reads as INHIBIT, which the image check repairs it to.
int ReadFreqProgram(const MemoryImage& image);
// False for the combination transmit without receive.
bool FreqProgramIsValid(const MemoryImage& image);
void StoreFreqProgram(MemoryImage& image, int index);
// "Scan type": 0 OFF, 1 CHANNEL, 2 CH RESUME, 3 PROGRAM; a selector byte out of its limits
// reads as CHANNEL, which the image check repairs it to.
int ReadScanType(const MemoryImage& image);
// The scan selector byte judged within its limits: 0 (PROGRAM) only with a frequency program.
BcdReading ReadScanSelector(const MemoryImage& image);
void StoreScanType(MemoryImage& image, int index);

// "Mic key function": code byte to option index 0 to 5 (-1 for an unknown code), and back
// (MODE for any index outside 1 to 5).
int MicKeyIndex(int code);
std::uint8_t MicKeyCode(int index);

// Which characters ReplaceChars replaces: those in the set, or those outside it.
enum class Replace { kMembers, kNonMembers };
// Every character of `text` whose membership of `set` matches `which` becomes the first
// character of `replacement`. An empty set or replacement leaves the text unchanged.
void ReplaceChars(std::string& text, std::string_view set, std::string_view replacement, Replace which);

// Entry `index` of an option list of `width`-character entries (shorter or empty past its end).
std::string OptionEntry(std::string_view list, int index, int width);

// Bytes as a text of the same character codes, and back.
std::string BytesToText(const Bytes& bytes);
Bytes TextToBytes(std::string_view text);

}  // namespace zt

// The radio's memory layout as built-in tables: where every area and setting lives, how it is
// encoded, its option texts and the value the image check repairs it to.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zt::data {

// Areas of the memory (radio addresses).
constexpr int kInfoTextAddress = 0xE000;
constexpr int kInfoTextLength = 32;
constexpr int kUserChannelBase = 0xE020;
constexpr int kUserChannelCount = 161;  // channels 0 to 160
constexpr int kItuChannelBase = 0xEA30;
constexpr int kItuBandCount = 8;
constexpr int kItuChannelsPerBand = 9;
constexpr int kItuChannelCount = kItuBandCount * kItuChannelsPerBand;
constexpr int kItuScreenRows = 79;  // 8 bands of 9 rows with a separator row between bands
constexpr int kChannelRecordSize = 16;
constexpr int kRxRangeAddress = 0xEEB0;
constexpr int kTxRangeBase = 0xEEB8;
constexpr int kTxRangeCount = 11;
constexpr int kItuBandRangeBase = 0xEF10;
constexpr int kRangeRecordSize = 8;  // lower edge, higher edge
constexpr int kModeIndicationBase = 0xEF50;
constexpr int kModeCount = 7;
constexpr int kIndicationLength = 3;
constexpr int kModeRxEnableAddress = 0xEF71;
constexpr int kModeTxEnableAddress = 0xEF72;
constexpr int kModelIdAddress = 0xEFB0;
constexpr std::string_view kModelIdText = "ZI2132-0001 TAVO";

// Offsets inside a channel record.
constexpr int kRecordRxOffset = 0;
constexpr int kRecordModeOffset = 4;
constexpr int kRecordCommentOffset = 5;
constexpr int kRecordCommentLength = 7;
constexpr int kRecordTxOffset = 12;
constexpr int kFrequencyLength = 4;

// Setting bytes and bits of the common area that are not single fields.
constexpr int kSettingsByte70 = 0xEF70;  // cross channel, ITU use, frequency program
constexpr int kSettingsByte73 = 0xEF73;  // cleared by every check
constexpr int kSettingsByte79 = 0xEF79;
constexpr int kSettingsByte82 = 0xEF82;
constexpr int kMaxUserChAddress = 0xEF75;
constexpr int kScanSelectorAddress = 0xEF7C;
constexpr int kMicKeyFunctionAddress = 0xEF83;
constexpr int kItuUseBit = 5;             // of EF70
constexpr int kFreqProgramLowBit = 7;     // of EF70: receive allowed
constexpr int kFreqProgramHighBit = 1;    // of EF70: transmit allowed too
constexpr int kScanOnBit = 2;             // of EF79
constexpr int kIndicationOnBit = 1;       // of EF79
constexpr int kIndicationCommentBit = 5;  // of EF82
constexpr std::array<int, 2> kAlwaysClearedBits70{6, 2};

// Limits of range edges (Hz).
constexpr std::int32_t kRxEdgeLower = 30'000;
constexpr std::int32_t kRxEdgeUpper = 29'999'999;
constexpr std::int32_t kTxEdgeLower = 1'600'000;
constexpr std::int32_t kTxEdgeUpper = 29'999'999;
// The frequency channel 0 falls back to.
constexpr std::array<std::uint8_t, 4> kDistressFrequency{0x02, 0x18, 0x20, 0x00};

// Alphabets.
constexpr std::string_view kCommentAlphabet = " '()*+-/0123456789<=>@ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kIndicationAlphabet = " '()+-/0123456789<=>@ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Option-text lists 1 to 19 (index 0 unused); entries are equal-width slices.
std::string_view OptionList(int number);
constexpr int kCommonOptionWidth = 10;
constexpr int kModeEnableList = 19;
constexpr int kModeEnableOptionWidth = 7;

// How a common setting is stored.
enum class SettingKind {
  kFlag,            // one bit of one byte
  kBcd,             // packed decimal of 1 or 2 bytes, within limits
  kByte,            // unsigned byte
  kCode,            // mic key function code byte
  kScanType,        // bit 2 of EF79 and byte EF7C
  kIndicationType,  // bit 1 of EF79 and bit 5 of EF82
  kFreqProgram,     // bits 1 and 7 of EF70
};

// How a decoded number is shown.
enum class SettingShow {
  kOption,        // entry of the option list (by bit, by index or by value)
  kOptionMinus1,  // entry value - 1 of the option list
  kNumber,        // the number, right-aligned
  kNumberTimes10,
  kTwoDigits,  // leading zero, right-aligned
};

struct CommonSetting {
  int field_id;
  int row;
  std::string_view label;
  SettingKind kind;
  int address;  // 0 for the settings spread over several places
  int bit;      // for flags
  int length;   // bytes of a packed-decimal value
  std::int32_t lower;
  std::int32_t upper;
  int option_list;  // 0: none
  SettingShow show;
};

// The 29 fields of the Common screen, left table (50) then right table (51), in row order.
std::span<const CommonSetting> CommonSettings();
// The setting at that place, or nullptr (the frame row 11 of the right table, any other place).
const CommonSetting* FindCommonSetting(int field_id, int row);

// What the image check does to each common setting that is out of its limits, in order.
enum class RepairKind {
  kBcd,        // decode within limits; negative status: write the repair bytes
  kByteAbove,  // unsigned byte above `upper`: write the repair bytes
  kCode,       // a code unknown to the mic key table: write the repair bytes
};

struct SettingRepair {
  int address;
  int length;
  RepairKind kind;
  std::int32_t lower;
  std::int32_t upper;
  std::array<std::uint8_t, 2> repair;
};

std::span<const SettingRepair> SettingRepairs();

// Mic key function codes, by option index 0 (MODE) to 5 (NONE).
constexpr std::array<std::uint8_t, 6> kMicKeyCodes{0x12, 0x14, 0x15, 0x16, 0x19, 0xFF};

}  // namespace zt::data

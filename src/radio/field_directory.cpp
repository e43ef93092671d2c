#include "radio/field_directory.h"

#include <algorithm>
#include <limits>

#include "core/command_codes.h"
#include "radio/field_table.h"

namespace zt {

namespace {

FieldLocation Found(int address, int bit = 0) { return FieldLocation{true, address, bit}; }

// The field `field_id` when it lives on the screen `screen_code`.
const FieldSpec* SpecOn(int screen_code, int field_id) {
  const FieldSpec* spec = FindFieldSpec(field_id);
  return spec != nullptr && spec->screen_code == screen_code ? spec : nullptr;
}

FieldLocation LocateCommon(int field_id, int row) {
  const data::CommonSetting* setting = data::FindCommonSetting(field_id, row);
  if (setting == nullptr) return {};
  return Found(setting->address, setting->kind == data::SettingKind::kFlag ? setting->bit : 0);
}

FieldLocation LocateUser(const MemoryImage& image, int field_id, int row) {
  const FieldSpec* spec = SpecOn(code::kUserCh, field_id);
  if (spec == nullptr) return {};
  if (row < 0 || row > MaxUserChannel(image)) return {};
  return Found(UserChannelAddress(row) + spec->offset);
}

FieldLocation LocateItu(const MemoryImage& image, int field_id, int row) {
  const FieldSpec* spec = SpecOn(code::kItuSimpCh, field_id);
  if (spec == nullptr) return {};
  if (row < 0 || row >= data::kItuScreenRows || IsItuSeparatorRow(row)) return {};
  if (image.GetBit(data::kItuUseBit, data::kSettingsByte70) == 0) return {};
  return Found(ItuChannelAddress(ItuRecordOfRow(row)) + spec->offset);
}

FieldLocation LocateRange(int field_id, int row) {
  const FieldSpec* spec = SpecOn(code::kFreqRange, field_id);
  if (spec == nullptr) return {};
  if (spec->kind == FieldKind::kRangeEdge) {
    if (row == 0) return Found(data::kRxRangeAddress + spec->offset);
    if (row >= 3 && row < 3 + data::kItuBandCount) {
      return Found(data::kItuBandRangeBase + data::kRangeRecordSize * (row - 3) + spec->offset);
    }
    return {};
  }
  if (row < 0 || row >= data::kTxRangeCount) return {};
  return Found(data::kTxRangeBase + data::kRangeRecordSize * row + spec->offset);
}

FieldLocation LocateMode(int field_id, int row) {
  if (row < 0 || row >= data::kModeCount) return {};
  const FieldSpec* spec = SpecOn(code::kMode, field_id);
  if (spec == nullptr) return {};
  if (spec->kind == FieldKind::kIndication) return Found(data::kModeIndicationBase + data::kIndicationLength * row);
  return Found(spec->offset, row);  // the enable byte, one bit per mode
}

}  // namespace

ChannelRecord ChannelRecord::Read(const MemoryImage& image, int address) {
  ChannelRecord record;
  record.rx = image.ReadBytes(address + kRxOffset, data::kFrequencyLength);
  record.mode = image.ReadByte(address + kModeOffset);
  record.comment = BytesToText(image.ReadBytes(address + kCommentOffset, kCommentLength));
  record.tx = image.ReadBytes(address + kTxOffset, data::kFrequencyLength);
  return record;
}

void ChannelRecord::Write(MemoryImage& image, int address) const {
  image.WriteBytes(address + kRxOffset, rx);
  image.WriteByte(address + kModeOffset, mode);
  image.WriteBytes(address + kCommentOffset, TextToBytes(comment.substr(0, kCommentLength)));
  image.WriteBytes(address + kTxOffset, tx);
}

int UserChannelAddress(int channel) { return data::kUserChannelBase + data::kChannelRecordSize * channel; }
int ItuChannelAddress(int record) { return data::kItuChannelBase + data::kChannelRecordSize * record; }
bool IsItuSeparatorRow(int row) { return (row + 1) % 10 == 0; }
int ItuRecordOfRow(int row) { return row - row / 10; }
int ItuBandOfRow(int row) { return row / 10; }

void EmptyChannel(MemoryImage& image, int address) {
  image.WriteBytes(address + data::kRecordRxOffset, EmptyFrequency());
  image.WriteBytes(address + data::kRecordTxOffset, EmptyFrequency());
  image.WriteByte(address + data::kRecordModeOffset, 0x00);
  image.WriteBytes(address + data::kRecordCommentOffset, Bytes(data::kRecordCommentLength, ' '));
}

bool IsEmptyFrequency(const Bytes& bytes) {
  return bytes.size() == data::kFrequencyLength &&
         std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
}

Bytes EmptyFrequency() { return Bytes(data::kFrequencyLength, 0xFF); }

Bytes EncodeBcd(std::int64_t value, int digits) {
  if (value < 0) value = 0;
  const int count = (digits + 1) / 2;
  Bytes out(static_cast<std::size_t>(std::max(count, 0)), 0);
  for (int i = count - 1; i >= 0; --i) {
    const int low = static_cast<int>(value % 10);
    value /= 10;
    const int high = static_cast<int>(value % 10);
    value /= 10;
    out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return out;
}

BcdReading DecodeBcd(const Bytes& bytes, std::int32_t lower, std::int32_t upper) {
  BcdReading reading;
  if (!IsBcd(bytes)) return reading;
  std::int64_t value = 0;
  for (std::uint8_t b : bytes) {
    value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    value = std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max());
  }
  reading.value = static_cast<std::int32_t>(value);
  if (lower < 0 || upper < 0 || lower > upper) {
    reading.status = status::kBadLimits;
  } else if (reading.value > upper) {
    reading.status = status::kAbove;
  } else if (reading.value < lower) {
    reading.status = status::kNotAllowed;
  } else {
    reading.status = reading.value;
  }
  return reading;
}

BcdReading DecodeBcdAt(const MemoryImage& image, int address, int count, std::int32_t lower, std::int32_t upper) {
  return DecodeBcd(image.ReadBytes(address, count), lower, upper);
}

FieldLocation LocateField(const MemoryImage& image, int screen_code, int field_id, int row) {
  switch (screen_code) {
    case code::kCommon:
      return LocateCommon(field_id, row);
    case code::kUserCh:
      return LocateUser(image, field_id, row);
    case code::kItuSimpCh:
      return LocateItu(image, field_id, row);
    case code::kFreqRange:
      return LocateRange(field_id, row);
    case code::kMode:
      return LocateMode(field_id, row);
    case code::kInfo:
      return Found(data::kInfoTextAddress);
    default:
      return {};
  }
}

int MaxUserChannel(const MemoryImage& image) {
  const BcdReading max = DecodeBcdAt(image, data::kMaxUserChAddress, 2, 1, data::kUserChannelCount - 1);
  return max.status < 0 ? data::kUserChannelCount - 1 : max.status;
}

int ReadIndicationType(const MemoryImage& image) {
  if (image.GetBit(data::kIndicationOnBit, data::kSettingsByte79) == 0) return 0;
  return 1 + image.GetBit(data::kIndicationCommentBit, data::kSettingsByte82);
}

void StoreIndicationType(MemoryImage& image, int index) {
  image.PutBit(data::kIndicationOnBit, data::kSettingsByte79, index == 1 || index == 2);
  image.PutBit(data::kIndicationCommentBit, data::kSettingsByte82, index != 1);
}

int ReadFreqProgram(const MemoryImage& image) {
  const int a = image.GetBit(data::kFreqProgramLowBit, data::kSettingsByte70) +
                2 * image.GetBit(data::kFreqProgramHighBit, data::kSettingsByte70);
  if (a == 1) return 1;
  if (a == 3) return 2;
  return 0;  // also transmit without receive, which is no valid combination
}

void StoreFreqProgram(MemoryImage& image, int index) {
  image.PutBit(data::kFreqProgramHighBit, data::kSettingsByte70, index == 2);
  image.PutBit(data::kFreqProgramLowBit, data::kSettingsByte70, index == 1 || index == 2);
}

bool FreqProgramIsValid(const MemoryImage& image) {
  return image.GetBit(data::kFreqProgramLowBit, data::kSettingsByte70) != 0 ||
         image.GetBit(data::kFreqProgramHighBit, data::kSettingsByte70) == 0;
}

BcdReading ReadScanSelector(const MemoryImage& image) {
  const int freq_program = ReadFreqProgram(image);
  const int lowest = freq_program == 1 || freq_program == 2 ? 0 : 1;  // PROGRAM needs a frequency program
  return DecodeBcdAt(image, data::kScanSelectorAddress, 1, lowest, 2);
}

int ReadScanType(const MemoryImage& image) {
  if (image.GetBit(data::kScanOnBit, data::kSettingsByte79) == 0) return 0;
  const BcdReading selector = ReadScanSelector(image);
  if (selector.status < 0) return 1;  // what the image check repairs it to
  return selector.status == 0 ? 3 : selector.status;
}

void StoreScanType(MemoryImage& image, int index) {
  image.PutBit(data::kScanOnBit, data::kSettingsByte79, index >= 1 && index <= 3);
  std::uint8_t selector = 0x01;
  if (index == 2) selector = 0x02;
  if (index == 3) selector = 0x00;
  image.WriteByte(data::kScanSelectorAddress, selector);
}

int MicKeyIndex(int code) {
  for (std::size_t i = 0; i < data::kMicKeyCodes.size(); ++i) {
    if (data::kMicKeyCodes[i] == code) return static_cast<int>(i);
  }
  return -1;
}

std::uint8_t MicKeyCode(int index) {
  if (index < 1 || index >= static_cast<int>(data::kMicKeyCodes.size())) return data::kMicKeyCodes[0];
  return data::kMicKeyCodes[static_cast<std::size_t>(index)];
}

void ReplaceChars(std::string& text, std::string_view set, std::string_view replacement, Replace which) {
  if (set.empty() || replacement.empty()) return;
  for (char& c : text) {
    const bool member = set.find(c) != std::string_view::npos;
    if (member == (which == Replace::kMembers)) c = replacement.front();
  }
}

std::string OptionEntry(std::string_view list, int index, int width) {
  if (index < 0 || width <= 0) return "";
  const std::size_t start = static_cast<std::size_t>(index) * static_cast<std::size_t>(width);
  if (start >= list.size()) return "";
  return std::string(list.substr(start, static_cast<std::size_t>(width)));
}

std::string BytesToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes TextToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace zt

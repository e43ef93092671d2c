#include "radio/field_text.h"

#include <algorithm>

#include "core/command_codes.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"
#include "radio/radio_memory.h"
#include "radio/range_tables.h"

namespace zt {

namespace {

using data::CommonSetting;
using data::SettingKind;
using data::SettingShow;

std::string Run(int width, char c) { return std::string(static_cast<std::size_t>(std::max(width, 0)), c); }

std::string Last(const std::string& text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  return text.size() <= w ? text : text.substr(text.size() - w);
}

std::string RightAligned(const std::string& text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

std::string Number(ValueStatus value, int width) {
  if (value < 0) return Run(width, '?');
  return RightAligned(std::to_string(value), width);
}

BcdReading DecodeMode(const MemoryImage& image, int record_address) {
  return DecodeBcdAt(image, record_address + ChannelRecord::kModeOffset, 1, 0, data::kModeCount - 1);
}

// A channel frequency whose mode may not receive is marked like an out-of-range one.
ValueStatus ApplyModeRule(const RadioView& memory, ValueStatus status, const BcdReading& mode) {
  if (status >= 0 && mode.status >= 0 && memory.radio.mode_use[static_cast<std::size_t>(mode.status)] == 0) {
    return status::kNotAllowed;
  }
  return status;
}

std::string ChannelFrequency(const Bytes& bytes, ValueStatus status, std::int32_t value, int width) {
  if (IsEmptyFrequency(bytes)) return Run(width, ' ');
  return FormatFrequency(width, status, value, 1);
}

std::string ChannelMode(const RadioView& memory, int record_address, int width) {
  const MemoryImage& image = memory.image;
  if (IsEmptyFrequency(image.ReadBytes(record_address, data::kFrequencyLength))) return Run(width, ' ');
  const BcdReading mode = DecodeMode(image, record_address);
  std::string text = Run(width, '?');
  if (mode.status >= 0) text += memory.radio.mode_indications[static_cast<std::size_t>(mode.status)];
  return Last(text, width);
}

std::string ChannelComment(const RadioView& memory, int record_address, int width) {
  const MemoryImage& image = memory.image;
  if (IsEmptyFrequency(image.ReadBytes(record_address, data::kFrequencyLength))) return Run(width, ' ');
  return BytesToText(image.ReadBytes(record_address + ChannelRecord::kCommentOffset, ChannelRecord::kCommentLength));
}

std::string UserChannelText(const RadioView& memory, const FieldSpec& spec, int row, int address, int width) {
  const MemoryImage& image = memory.image;
  const RangeEntry& rx = memory.radio.rx_range;
  const int record = UserChannelAddress(row);
  switch (spec.kind) {
    case FieldKind::kChannelRx: {
      const Bytes bytes = image.ReadBytes(address, data::kFrequencyLength);
      const BcdReading reading = DecodeBcd(bytes, rx.lower, rx.higher);
      ValueStatus status = reading.status;
      if (row > 0) status = ApplyModeRule(memory, status, DecodeMode(image, record));  // channel 0 is exempt
      return ChannelFrequency(bytes, status, reading.value, width);
    }
    case FieldKind::kModeChoice:
      return ChannelMode(memory, record, width);
    case FieldKind::kComment:
      return ChannelComment(memory, record, width);
    default: {  // transmit frequency, shown also on an empty channel
      const Bytes bytes = image.ReadBytes(address, data::kFrequencyLength);
      const BcdReading reading = DecodeBcd(bytes, rx.lower, rx.higher);
      return ChannelFrequency(bytes, TxAllowed(memory, reading.status), reading.value, width);
    }
  }
}

std::string ItuChannelText(const RadioView& memory, const FieldSpec& spec, int row, int address, int width) {
  const MemoryImage& image = memory.image;
  const int record = ItuChannelAddress(ItuRecordOfRow(row));
  switch (spec.kind) {
    case FieldKind::kChannelRx: {
      const RangeEntry& band = memory.radio.itu_band_ranges[static_cast<std::size_t>(ItuBandOfRow(row))];
      const Bytes bytes = image.ReadBytes(address, data::kFrequencyLength);
      const BcdReading reading = DecodeBcd(bytes, band.lower, band.higher);
      const ValueStatus status = ApplyModeRule(memory, TxAllowed(memory, reading.status), DecodeMode(image, record));
      return ChannelFrequency(bytes, status, reading.value, width);
    }
    case FieldKind::kModeChoice:
      return ChannelMode(memory, record, width);
    default:
      return ChannelComment(memory, record, width);
  }
}

std::string RangeText(const RadioView& memory, const FieldSpec& spec, int row, int address, int width) {
  const RadioState& radio = memory.radio;
  const Bytes bytes = memory.image.ReadBytes(address, data::kFrequencyLength);
  const bool higher = spec.offset != 0;
  if (spec.kind == FieldKind::kRangeEdge) {
    const RangeEntry& entry = row == 0 ? radio.rx_range : radio.itu_band_ranges[static_cast<std::size_t>(row - 3)];
    const BcdReading reading = row == 0 ? DecodeBcd(bytes, data::kRxEdgeLower, data::kRxEdgeUpper)
                                        : DecodeBcd(bytes, data::kTxEdgeLower, data::kTxEdgeUpper);
    return FormatFrequency(width, higher ? entry.higher : entry.lower, reading.value, 3);
  }
  const RangeEntry& entry = radio.tx_ranges[static_cast<std::size_t>(row)];
  if (IsEmptyFrequency(bytes) && row > 0) return Run(width, ' ');
  const BcdReading reading = DecodeBcd(bytes, data::kTxEdgeLower, data::kTxEdgeUpper);
  return FormatFrequency(width, higher ? entry.higher : entry.lower, reading.value, 3);
}

std::string ModeText(const RadioView& memory, const FieldSpec& spec, int row, const FieldLocation& location,
                     int width) {
  if (spec.kind == FieldKind::kIndication) return memory.radio.mode_indications[static_cast<std::size_t>(row)];
  return OptionEntry(data::OptionList(data::kModeEnableList), memory.image.GetBit(location.bit, location.address),
                     width);
}

std::string CommonText(const RadioView& memory, const CommonSetting& setting, int width) {
  const MemoryImage& image = memory.image;
  const std::string_view list = data::OptionList(setting.option_list);
  switch (setting.kind) {
    case SettingKind::kFlag:
      return OptionEntry(list, image.GetBit(setting.bit, setting.address), width);
    case SettingKind::kScanType:
      return OptionEntry(list, ReadScanType(memory.image), width);
    case SettingKind::kIndicationType:
      return OptionEntry(list, ReadIndicationType(memory.image), width);
    case SettingKind::kFreqProgram:
      return OptionEntry(list, ReadFreqProgram(memory.image), width);
    case SettingKind::kCode:
      return OptionEntry(list, MicKeyIndex(image.ReadByte(setting.address)), width);
    case SettingKind::kByte:
      return Number(image.ReadByte(setting.address), width);
    case SettingKind::kBcd:
      break;
  }
  const ValueStatus value = DecodeBcdAt(image, setting.address, setting.length, setting.lower, setting.upper).status;
  switch (setting.show) {
    case SettingShow::kOption:
      return value < 0 ? "" : OptionEntry(list, value, width);
    case SettingShow::kOptionMinus1:
      return value < 0 ? "" : OptionEntry(list, value - 1, width);
    case SettingShow::kNumber:
      return Number(value, width);
    case SettingShow::kNumberTimes10:
      return Number(value < 0 ? value : value * 10, width);
    case SettingShow::kTwoDigits: {
      if (value <= 0) return "";
      const std::string digits = "0" + std::to_string(value);
      return Last(Run(width, ' ') + digits.substr(digits.size() - 2), width);
    }
  }
  return "";
}

}  // namespace

std::string FormatFrequency(int width, ValueStatus status, std::int32_t frequency, int decimals) {
  if (status == status::kNotBcd) return "Er:data" + Run(width, ' ');
  if (status < status::kBadLimits) return Run(width, '!');
  const char mark = status >= 0 ? ' ' : '?';
  decimals = std::clamp(decimals, 0, 3);
  int divisor = 1000;
  for (int i = 0; i < decimals; ++i) divisor /= 10;
  const std::int64_t hz = frequency < 0 ? -static_cast<std::int64_t>(frequency) : frequency;
  std::string digits = std::to_string(hz / divisor);
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  return Last(Run(width, ' ') + digits + mark, width);
}

std::string FieldText(RadioView memory, int screen_code, int field_id, int row, int width) {
  const FieldLocation location = LocateField(memory.image, screen_code, field_id, row);
  if (!location.found) return Run(width, kFillerChar);
  const FieldSpec* spec = FindFieldSpec(field_id);
  switch (screen_code) {
    case code::kUserCh:
      return UserChannelText(memory, *spec, row, location.address, width);
    case code::kItuSimpCh:
      return ItuChannelText(memory, *spec, row, location.address, width);
    case code::kFreqRange:
      return RangeText(memory, *spec, row, location.address, width);
    case code::kMode:
      return ModeText(memory, *spec, row, location, width);
    case code::kCommon: {
      const CommonSetting* setting = data::FindCommonSetting(field_id, row);
      return setting == nullptr ? Run(width, kFillerChar) : CommonText(memory, *setting, width);
    }
    case code::kInfo:
      if (spec == nullptr || spec->kind != FieldKind::kInfoText) break;
      return BytesToText(memory.image.ReadBytes(location.address, std::clamp(width, 0, data::kInfoTextLength)));
    default:
      break;
  }
  return Run(width, kFillerChar);
}

std::string KilohertzText(std::int64_t hz, int decimals) {
  const int shown = std::clamp(decimals, 0, 3);
  std::string text = std::to_string(hz / 1000);
  if (shown > 0) {
    std::string fraction = std::to_string(1000 + hz % 1000).substr(1);
    text += "." + fraction.substr(0, static_cast<std::size_t>(shown));
  }
  return text;
}

}  // namespace zt

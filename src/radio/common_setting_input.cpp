#include "radio/common_setting_input.h"

#include <cstdint>

#include "core/text.h"
#include "data/refusal_texts.h"
#include "radio/field_directory.h"

namespace zt {

namespace {

using I = SettingInput;

constexpr CommonInput kCommonInputs[] = {
    {50, 0, I::kFlag, nullptr, 1},           {50, 1, I::kIndexPlusOne, nullptr, 1},
    {50, 2, I::kFlag, nullptr, 1},           {50, 3, I::kNumber, " 160      ", 1},
    {50, 4, I::kFlag, nullptr, 1},           {50, 5, I::kFlag, nullptr, 1},
    {50, 6, I::kIndex, nullptr, 1},          {50, 7, I::kFlag, nullptr, 1},
    {50, 8, I::kFlag, nullptr, 1},           {50, 9, I::kNumber, " 50       ", 1},
    {50, 10, I::kFlag, nullptr, 1},          {50, 11, I::kScanType, nullptr, 1},
    {50, 12, I::kNumber, " 130      ", 10},  // typed in milliseconds, stored in tens
    {50, 13, I::kNumber, " 4        ", 1},   {50, 14, I::kNumberByte, " 5        ", 1},
    {51, 0, I::kIndicationType, nullptr, 1}, {51, 1, I::kFlag, nullptr, 1},
    {51, 2, I::kIndex, nullptr, 1},          {51, 3, I::kFlag, nullptr, 1},
    {51, 4, I::kIndex, nullptr, 1},          {51, 5, I::kFlag, nullptr, 1},
    {51, 6, I::kFlag, nullptr, 1},           {51, 7, I::kFlag, nullptr, 1},
    {51, 8, I::kMicKey, nullptr, 1},         {51, 9, I::kNumber, " 03       ", 1},
    {51, 10, I::kFlag, nullptr, 1},          {51, 12, I::kFlag, nullptr, 1},
    {51, 13, I::kFlag, nullptr, 1},          {51, 14, I::kFreqProgram, nullptr, 1},
};

}  // namespace

const CommonInput* FindCommonInput(int field_id, int row) {
  for (const auto& input : kCommonInputs) {
    if (input.field_id == field_id && input.row == row) return &input;
  }
  return nullptr;
}

std::string_view OfferedOptions(const MemoryImage& image, const CommonInput& input,
                                const data::CommonSetting& setting) {
  std::string_view list = data::OptionList(setting.option_list);
  if (input.input == I::kScanType && ReadFreqProgram(image) == 0) {
    list = list.substr(0, 3 * static_cast<std::size_t>(data::kCommonOptionWidth));
  }
  return list;
}

std::optional<std::int32_t> ReadSettingNumber(std::string_view text, int divisor) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) return std::nullopt;
  std::int64_t number = 0;
  for (char c : trimmed) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
    if (number > 100'000'000'000) return std::nullopt;
  }
  const std::int64_t value = (number + divisor / 2) / divisor;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::string> NumberRefusal(const CommonInput& input, const data::CommonSetting& setting,
                                         std::optional<std::int32_t> number) {
  if (number && *number >= setting.lower && *number <= setting.upper) return std::nullopt;
  // The limits as the user types them: a number stored in tens is typed in units.
  return FillIn(data::kRefusedOutside, {Trim(setting.label), std::to_string(setting.lower * input.divisor),
                                        std::to_string(setting.upper * input.divisor)});
}

void StoreSettingNumber(MemoryImage& image, const CommonInput& input, const data::CommonSetting& setting,
                        std::int32_t number) {
  if (input.input == I::kNumberByte) {
    image.WriteByte(setting.address, static_cast<std::uint8_t>(number));
  } else {
    image.WriteBytes(setting.address, EncodeBcd(number, 2 * setting.length));
  }
}

void StoreSettingChoice(MemoryImage& image, const CommonInput& input, const data::CommonSetting& setting, int index) {
  switch (input.input) {
    case I::kFlag:
      image.PutBit(setting.bit, setting.address, index);
      break;
    case I::kIndexPlusOne:
      image.WriteBytes(setting.address, EncodeBcd(index + 1, 2));
      break;
    case I::kIndex:
      image.WriteBytes(setting.address, EncodeBcd(index, 2));
      break;
    case I::kMicKey:
      image.WriteByte(setting.address, MicKeyCode(index));
      break;
    case I::kIndicationType:
      StoreIndicationType(image, index);
      break;
    case I::kFreqProgram:
      StoreFreqProgram(image, index);
      break;
    case I::kScanType:
      StoreScanType(image, index);
      break;
    default:
      break;
  }
}

std::optional<int> OptionNamed(std::string_view list, std::string_view name) {
  const std::string wanted = Upper(Trim(name));
  if (wanted.empty()) return std::nullopt;
  const auto width = static_cast<std::size_t>(data::kCommonOptionWidth);
  for (std::size_t at = 0; at < list.size(); at += width) {
    if (Upper(Trim(list.substr(at, width))) == wanted) return static_cast<int>(at / width);
  }
  return std::nullopt;
}

}  // namespace zt

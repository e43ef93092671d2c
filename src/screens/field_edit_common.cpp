// The Common screen: flag, index, scan type and number choices for every setting.
#include <cstdint>
#include <optional>

#include "core/text.h"
#include "data/refusal_texts.h"
#include "screens/field_edit_parts.h"
#include "screens/screen_context.h"
#include "widgets/line_edit.h"
#include "widgets/ui.h"

namespace zt {
namespace {

// How the user chooses a setting and how the choice is written.
enum class Input {
  kFlag,            // bit := option index
  kIndexPlusOne,    // byte := index + 1
  kIndex,           // byte := index
  kMicKey,          // byte := the code of the index
  kIndicationType,  // spread over two bits
  kFreqProgram,     // spread over two bits
  kScanType,        // a bit and a selector byte
  kNumber,          // packed decimal within limits
  kNumberByte,      // one byte holding the value itself
};

struct CommonInput {
  int field_id;
  int row;
  Input input;
  const char* suggestion;  // for numbers: what Space and Backspace put in
  int divisor;             // a typed number is divided by this, rounded
};

constexpr CommonInput kCommonInputs[] = {
    {50, 0, Input::kFlag, nullptr, 1},           {50, 1, Input::kIndexPlusOne, nullptr, 1},
    {50, 2, Input::kFlag, nullptr, 1},           {50, 3, Input::kNumber, " 160      ", 1},
    {50, 4, Input::kFlag, nullptr, 1},           {50, 5, Input::kFlag, nullptr, 1},
    {50, 6, Input::kIndex, nullptr, 1},          {50, 7, Input::kFlag, nullptr, 1},
    {50, 8, Input::kFlag, nullptr, 1},           {50, 9, Input::kNumber, " 50       ", 1},
    {50, 10, Input::kFlag, nullptr, 1},          {50, 11, Input::kScanType, nullptr, 1},
    {50, 12, Input::kNumber, " 130      ", 10},  // typed in milliseconds, stored in tens
    {50, 13, Input::kNumber, " 4        ", 1},   {50, 14, Input::kNumberByte, " 5        ", 1},
    {51, 0, Input::kIndicationType, nullptr, 1}, {51, 1, Input::kFlag, nullptr, 1},
    {51, 2, Input::kIndex, nullptr, 1},          {51, 3, Input::kFlag, nullptr, 1},
    {51, 4, Input::kIndex, nullptr, 1},          {51, 5, Input::kFlag, nullptr, 1},
    {51, 6, Input::kFlag, nullptr, 1},           {51, 7, Input::kFlag, nullptr, 1},
    {51, 8, Input::kMicKey, nullptr, 1},         {51, 9, Input::kNumber, " 03       ", 1},
    {51, 10, Input::kFlag, nullptr, 1},          {51, 12, Input::kFlag, nullptr, 1},
    {51, 13, Input::kFlag, nullptr, 1},          {51, 14, Input::kFreqProgram, nullptr, 1},
};

const CommonInput* FindInput(int field_id, int row) {
  for (const auto& input : kCommonInputs) {
    if (input.field_id == field_id && input.row == row) return &input;
  }
  return nullptr;
}

// The number of a text of digits and blanks (blanks ignored), rounded after division; nothing
// when the text is empty, holds anything else or the value passes the 32-bit range.
std::optional<std::int32_t> ReadNumber(const std::string& text, int divisor) {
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

void EditNumber(FieldEdit& edit, const CommonInput& input, const data::CommonSetting& setting) {
  const ScreenContext& context = edit.context;
  std::string value = edit.text;
  const std::string suggestion = PadTo(input.suggestion, value.size());
  const std::string ending = OptionEdit(context.ui, suggestion, "0123456789", value, edit.key, false);
  if (!ConfirmsChoice(ending)) return;
  const auto number = ReadNumber(value, input.divisor);
  if (!number || *number < setting.lower || *number > setting.upper) {
    // The limits as the user types them: a number stored in tens is typed in units.
    RefuseValue(context,
                FillIn(data::kRefusedOutside, {Trim(setting.label), std::to_string(setting.lower * input.divisor),
                                               std::to_string(setting.upper * input.divisor)}));
    return;
  }
  if (input.input == Input::kNumberByte) {
    context.image.WriteByte(setting.address, static_cast<std::uint8_t>(*number));
  } else {
    context.image.WriteBytes(setting.address, EncodeBcd(*number, 2 * setting.length));
  }
}

void EditChoice(FieldEdit& edit, const CommonInput& input, const data::CommonSetting& setting) {
  const ScreenContext& context = edit.context;
  std::string_view list = data::OptionList(setting.option_list);
  if (input.input == Input::kScanType && ReadFreqProgram(context.image) == 0) {
    // PROGRAM scanning needs a frequency context.
    list = list.substr(0, 3 * static_cast<std::size_t>(data::kCommonOptionWidth));
  }
  std::string value = PadTo(edit.text, data::kCommonOptionWidth);
  const std::string ending = OptionEdit(context.ui, list, context.settings.printable_chars, value, edit.key, true);
  if (!ConfirmsChoice(ending)) return;
  const int index = OptionIndex(list, value);

  MemoryImage& image = context.image;
  const int address = edit.where.address;
  switch (input.input) {
    case Input::kFlag:
      image.PutBit(edit.where.bit, address, index);
      break;
    case Input::kIndexPlusOne:
      image.WriteBytes(address, EncodeBcd(index + 1, 2));
      break;
    case Input::kIndex:
      image.WriteBytes(address, EncodeBcd(index, 2));
      break;
    case Input::kMicKey:
      image.WriteByte(address, MicKeyCode(index));
      break;
    case Input::kIndicationType:
      StoreIndicationType(context.image, index);
      break;
    case Input::kFreqProgram:
      StoreFreqProgram(context.image, index);
      break;
    case Input::kScanType:
      StoreScanType(context.image, index);
      break;
    default:
      break;
  }
}

}  // namespace

void EditCommonField(FieldEdit& edit) {
  const CommonInput* input = FindInput(edit.field_id, edit.row);
  const data::CommonSetting* setting = data::FindCommonSetting(edit.field_id, edit.row);
  if (input == nullptr || setting == nullptr) return;
  if (input->input == Input::kNumber || input->input == Input::kNumberByte) {
    EditNumber(edit, *input, *setting);
  } else {
    EditChoice(edit, *input, *setting);
  }
}

}  // namespace zt

// How a value of the Common screen is chosen or typed and written into the memory image: the
// one set of rules that editing on the screen and zt5307-batch's `set` apply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/memory_image.h"
#include "data/radio_layout.h"

namespace zt {

// How the user chooses a setting and how the choice is written.
enum class SettingInput {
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
  SettingInput input;
  const char* suggestion;  // for numbers: what Space and Backspace put in
  int divisor;             // a typed number is divided by this, rounded

  bool IsNumber() const { return input == SettingInput::kNumber || input == SettingInput::kNumberByte; }
};

// The input of the setting at that place, or nullptr.
const CommonInput* FindCommonInput(int field_id, int row);

// The options that may be chosen now, as an equal-width list: PROGRAM scanning needs a
// frequency program.
std::string_view OfferedOptions(const MemoryImage& image, const CommonInput& input, const data::CommonSetting& setting);

// The number of a text of digits and blanks (blanks ignored), rounded after division; nothing
// when the text is empty, holds anything else or the value passes the 32-bit range.
std::optional<std::int32_t> ReadSettingNumber(std::string_view text, int divisor);

// Why a typed number is not stored ("Max user ch No. must be 1 to 160"), or none when it is
// within the setting's limits (stated as the user types them, in units).
std::optional<std::string> NumberRefusal(const CommonInput& input, const data::CommonSetting& setting,
                                         std::optional<std::int32_t> number);

// Writes a number already within the limits, or the option of that index.
void StoreSettingNumber(MemoryImage& image, const CommonInput& input, const data::CommonSetting& setting,
                        std::int32_t number);
void StoreSettingChoice(MemoryImage& image, const CommonInput& input, const data::CommonSetting& setting, int index);

// The index of an option named as the screen shows it, whatever the letter case and blanks
// around it; none when the list has no such option.
std::optional<int> OptionNamed(std::string_view list, std::string_view name);

}  // namespace zt

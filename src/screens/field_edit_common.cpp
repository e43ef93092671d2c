// The Common screen: flag, index, scan type and number choices for every setting.
#include <utility>

#include "core/text.h"
#include "radio/common_setting_input.h"
#include "screens/field_edit_parts.h"
#include "screens/screen_context.h"
#include "widgets/line_edit.h"
#include "widgets/ui.h"

namespace zt {
namespace {

void EditNumber(FieldEdit& edit, const CommonInput& input, const data::CommonSetting& setting) {
  const ScreenContext& context = edit.context;
  std::string value = edit.text;
  const std::string suggestion = PadTo(input.suggestion, value.size());
  const Key ending = OptionEdit(context.ui, suggestion, "0123456789", value, edit.key, false);
  if (!ConfirmsChoice(ending)) return;
  const auto number = ReadSettingNumber(value, input.divisor);
  if (auto refusal = NumberRefusal(input, setting, number)) {
    RefuseValue(context, std::move(*refusal));
    return;
  }
  StoreSettingNumber(context.image, input, setting, *number);
}

void EditChoice(FieldEdit& edit, const CommonInput& input, const data::CommonSetting& setting) {
  const ScreenContext& context = edit.context;
  const std::string_view list = OfferedOptions(context.image, input, setting);
  std::string value = PadTo(edit.text, data::kCommonOptionWidth);
  const Key ending = OptionEdit(context.ui, list, context.settings.printable_chars, value, edit.key, true);
  if (!ConfirmsChoice(ending)) return;
  StoreSettingChoice(context.image, input, setting, OptionIndex(list, value));
}

}  // namespace

void EditCommonField(FieldEdit& edit) {
  const CommonInput* input = FindCommonInput(edit.field_id, edit.row);
  const data::CommonSetting* setting = data::FindCommonSetting(edit.field_id, edit.row);
  if (input == nullptr || setting == nullptr) return;
  if (input->IsNumber()) {
    EditNumber(edit, *input, *setting);
  } else {
    EditChoice(edit, *input, *setting);
  }
}

}  // namespace zt

// The mode of a channel, and the Mode screen: indications and receive and transmit enables.
#include "core/text.h"
#include "data/refusal_texts.h"
#include "platform/console.h"
#include "radio/range_tables.h"
#include "screens/field_edit_parts.h"
#include "screens/field_editing.h"
#include "screens/screen_context.h"
#include "screens/screen_radio.h"
#include "widgets/line_edit.h"
#include "widgets/ui.h"

namespace zt {
namespace {

constexpr int kIndicationWidth = data::kIndicationLength;

// The mode whose entry of the joined indication list is exactly `indication`; -1 for none.
int ModeOfIndication(const std::string& list_all, const std::string& indication) {
  for (std::size_t m = 0; (m + 1) * kIndicationWidth <= list_all.size(); ++m) {
    if (list_all.compare(m * kIndicationWidth, kIndicationWidth, indication) == 0) return static_cast<int>(m);
  }
  return -1;
}

bool IsModeRow(int row) { return row >= 0 && row < data::kModeCount; }

}  // namespace

void EditModeChoice(FieldEdit& edit) {
  const ScreenContext& context = edit.context;
  const RadioState& radio = context.radio;
  // Channel 0 may hold any valid mode, every other channel only a mode that may receive.
  const bool any_valid = IsDistressChannel(edit.spec, edit.row);
  const std::string& options = any_valid ? radio.indication_list_valid : radio.indication_list_rx;

  std::string value = PadTo(edit.text, kIndicationWidth);
  const Key ending = OptionEdit(context.ui, options, kIndicationAlphabet, value, edit.key, true);
  if (!ConfirmsChoice(ending)) return;
  ReplaceChars(value, kIndicationAlphabet, " ", Replace::kNonMembers);
  // Enter on a field that shows a marked mode ("#2?", "???") ends the choice with that text,
  // which names no mode: the channel keeps its mode rather than silently becoming mode 0.
  const int mode = ModeOfIndication(radio.indication_list_all, value);
  if (mode < 0) {
    std::string choices;
    for (std::size_t at = 0; at + kIndicationWidth <= options.size(); at += kIndicationWidth) {
      choices += " " + Trim(std::string_view(options).substr(at, kIndicationWidth));
    }
    RefuseValue(context, FillIn(data::kRefusedMode, {choices}));
    return;
  }
  context.image.WriteByte(edit.where.address, static_cast<std::uint8_t>(mode));
}

void EditIndication(FieldEdit& edit) {
  const ScreenContext& context = edit.context;
  if (!IsModeRow(edit.row)) return;
  // "_" lets the user type a blank where Space steps through the suggestions.
  const std::string allowed = std::string(kIndicationAlphabet) + "_";

  std::string value = PadTo(edit.text, kIndicationWidth);
  Key ending;
  if (edit.key == keys::kEnter) {
    int cursor = 0;
    int first = 1;
    ending = LineEdit(context.ui, value, kIndicationWidth, kIndicationWidth, cursor, first, keys::kNone, allowed);
  } else {
    const std::string& suggestions = context.settings.mode_names[static_cast<std::size_t>(edit.row)];
    ending = OptionEdit(context.ui, suggestions, allowed, value, edit.key, false);
  }

  if (ConfirmsChoice(ending)) {
    value = Upper(value);
    ReplaceChars(value, kIndicationAlphabet, " ", Replace::kNonMembers);
    // No two modes may share an indication, whatever the letter case.
    if (Trim(value).empty()) {
      RefuseValue(context, std::string(data::kRefusedBlankIndication));
    } else if (FindDuplicate(context.radio.indication_list_all, value, edit.row)) {
      RefuseValue(context, FillIn(data::kRefusedDuplicateIndication, {Trim(value)}));
    } else {
      context.image.WriteBytes(edit.where.address, TextToBytes(value));
    }
  }
  RebuildModeTables(RadioOf(context));
}

void EditModeEnable(FieldEdit& edit) {
  const ScreenContext& context = edit.context;
  const int mode = edit.row;
  if (!IsModeRow(mode)) return;
  if (mode == 0) {
    RefuseValue(context, std::string(data::kRefusedFirstMode));
    return;
  }
  MemoryImage& image = context.image;

  const bool receives = image.GetBit(mode, data::kModeRxEnableAddress) == 1;
  const bool transmit_enable = edit.where.address == data::kModeTxEnableAddress;
  if (transmit_enable && !receives) {
    RefuseValue(context, std::string(data::kRefusedTxWithoutRx));
    RebuildModeTables(RadioOf(context));  // a mode that may not receive may not transmit
    return;
  }

  const std::string_view list = data::OptionList(data::kModeEnableList);
  std::string value = PadTo(edit.text, data::kModeEnableOptionWidth);
  const Key ending = OptionEdit(context.ui, list, context.settings.printable_chars, value, edit.key, true);
  if (ConfirmsChoice(ending)) image.PutBit(edit.where.bit, edit.where.address, OptionIndex(list, value));

  if (!transmit_enable && image.GetBit(mode, data::kModeRxEnableAddress) == 0) {
    image.ClearBit(mode, data::kModeTxEnableAddress);
  }
  RebuildModeTables(RadioOf(context));
}

}  // namespace zt

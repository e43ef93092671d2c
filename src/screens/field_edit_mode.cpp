// The mode of a channel, and the Mode screen: indications and receive and transmit enables.
#include "core/program.h"
#include "core/text.h"
#include "data/refusal_texts.h"
#include "platform/console.h"
#include "radio/range_tables.h"
#include "screens/field_edit_parts.h"
#include "screens/field_editing.h"
#include "screens/program_radio.h"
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
  Program& program = edit.program;
  const RadioState& radio = program.radio;
  // Channel 0 may hold any valid mode, every other channel only a mode that may receive.
  const bool any_valid = IsDistressChannel(edit.spec, edit.row);
  const std::string& options = any_valid ? radio.indication_list_valid : radio.indication_list_rx;

  std::string value = PadTo(edit.text, kIndicationWidth);
  const Key ending = OptionEdit(UiOf(program), options, kIndicationAlphabet, value, edit.key, true);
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
    RefuseValue(program, FillIn(data::kRefusedMode, {choices}));
    return;
  }
  program.image.WriteByte(edit.where.address, static_cast<std::uint8_t>(mode));
}

void EditIndication(FieldEdit& edit) {
  Program& program = edit.program;
  if (!IsModeRow(edit.row)) return;
  // "_" lets the user type a blank where Space steps through the suggestions.
  const std::string allowed = std::string(kIndicationAlphabet) + "_";

  std::string value = PadTo(edit.text, kIndicationWidth);
  Key ending;
  if (edit.key == keys::kEnter) {
    int cursor = 0;
    int first = 1;
    ending = LineEdit(UiOf(program), value, kIndicationWidth, kIndicationWidth, cursor, first, keys::kNone, allowed);
  } else {
    const std::string& suggestions = program.settings.mode_names[static_cast<std::size_t>(edit.row)];
    ending = OptionEdit(UiOf(program), suggestions, allowed, value, edit.key, false);
  }

  if (ConfirmsChoice(ending)) {
    value = Upper(value);
    ReplaceChars(value, kIndicationAlphabet, " ", Replace::kNonMembers);
    // No two modes may share an indication, whatever the letter case.
    if (Trim(value).empty()) {
      RefuseValue(program, std::string(data::kRefusedBlankIndication));
    } else if (FindDuplicate(program.radio.indication_list_all, value, edit.row)) {
      RefuseValue(program, FillIn(data::kRefusedDuplicateIndication, {Trim(value)}));
    } else {
      program.image.WriteBytes(edit.where.address, TextToBytes(value));
    }
  }
  RebuildModeTables(RadioOf(program));
}

void EditModeEnable(FieldEdit& edit) {
  Program& program = edit.program;
  const int mode = edit.row;
  if (!IsModeRow(mode)) return;
  if (mode == 0) {
    RefuseValue(program, std::string(data::kRefusedFirstMode));
    return;
  }
  MemoryImage& image = program.image;

  const bool receives = image.GetBit(mode, data::kModeRxEnableAddress) == 1;
  const bool transmit_enable = edit.where.address == data::kModeTxEnableAddress;
  if (transmit_enable && !receives) {
    RefuseValue(program, std::string(data::kRefusedTxWithoutRx));
    RebuildModeTables(RadioOf(program));  // a mode that may not receive may not transmit
    return;
  }

  const std::string_view list = data::OptionList(data::kModeEnableList);
  std::string value = PadTo(edit.text, data::kModeEnableOptionWidth);
  const Key ending = OptionEdit(UiOf(program), list, program.settings.printable_chars, value, edit.key, true);
  if (ConfirmsChoice(ending)) image.PutBit(edit.where.bit, edit.where.address, OptionIndex(list, value));

  if (!transmit_enable && image.GetBit(mode, data::kModeRxEnableAddress) == 0) {
    image.ClearBit(mode, data::kModeTxEnableAddress);
  }
  RebuildModeTables(RadioOf(program));
}

}  // namespace zt

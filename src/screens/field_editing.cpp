#include "screens/field_editing.h"

#include "core/command_codes.h"
#include "core/error_state.h"
#include "core/program.h"
#include "core/text.h"
#include "data/refusal_texts.h"
#include "menus/message_line.h"
#include "platform/console.h"
#include "screens/field_edit_parts.h"
#include "screens/line_edit.h"

namespace zt {

bool IsRestrictedField(int field_id, int row) {
  switch (field_id) {
    case field::kUserRx:
    case field::kUserTx:
      return row == 0;  // channel 0, the distress channel
    case field::kLeftLower:
    case field::kLeftHigher:
    case field::kTxLower:
    case field::kTxHigher:
    case field::kModeIndication:
      return true;
    case field::kCommonRight:
      return row >= 12 && row <= 14;  // "Cross ch oper.", "ITU ch use", "Freq.program"
    default:
      return false;
  }
}

namespace {

// The width of each field, for a caller that passes no text.
int StandardWidth(int field_id) {
  switch (field_id) {
    case field::kUserRx:
    case field::kUserTx:
    case field::kItuFrequency:
      return 8;
    case field::kUserMode:
    case field::kItuMode:
    case field::kModeIndication:
      return 3;
    case field::kUserComment:
    case field::kItuComment:
      return 7;
    case field::kModeRxEnable:
    case field::kModeTxEnable:
      return 7;
    case field::kInfoText:
      return 32;
    default:
      return 10;
  }
}

// The screen a field id belongs to, so that a field is always looked up where it lives.
int ScreenOfField(int field_id) {
  switch (field_id / 10) {
    case 1:
      return code::kUserCh;
    case 2:
      return code::kItuSimpCh;
    case 3:
      return code::kFreqRange;
    case 4:
      return code::kMode;
    case 5:
      return code::kCommon;
    case 6:
      return code::kInfo;
    default:
      return 0;
  }
}

}  // namespace

void RefuseEdit(Program& program) {
  SetErrorReason(program.errors, err::kEditRestricted, std::string(data::kRefusedRestricted));
  ShowFileName(program);
}

void RefuseValue(Program& program, std::string reason) {
  SetErrorReason(program.errors, err::kValueNotStored, std::move(reason));
  ShowFileName(program);
}

std::string EnterValue(FieldEdit& edit, std::string& text, const std::string& allowed) {
  std::string first_key;
  if (edit.key == keys::kEnter) {
    text = edit.text;
  } else {
    text = std::string(edit.text.size(), ' ');
    first_key = edit.key;
  }
  int cursor = 0;
  int first = 1;
  return LineEdit(edit.program, text, edit.Width(), edit.Width(), cursor, first, first_key, allowed);
}

bool ConfirmsChoice(const std::string& key) {
  return key == keys::kEnter || key == keys::kSpace || key == keys::kBackspace;
}

int OptionIndex(std::string_view list, std::string_view chosen) { return FindOption(list, chosen).value_or(0); }

std::optional<int> FindDuplicate(std::string_view list, std::string_view text, int own_index) {
  return FindOption(list, text, own_index);
}

void EditField(Program& program, int field_id, int row, const std::string& text, const std::string& key) {
  TextScreen& screen = program.screen;
  const int origin_row = screen.CursorRow();
  const int origin_column = screen.CursorColumn();

  const int screen_code = ScreenOfField(field_id);
  if (screen_code == 0) return;
  const FieldLocation where = LocateField(program.image, screen_code, field_id, row);
  if (!where.found) return;

  if (IsRestrictedField(field_id, row) && !program.settings.expert_mode) {
    RefuseEdit(program);
  } else {
    FieldEdit edit{program, field_id, row, text, key, where};
    if (edit.text.empty()) edit.text = std::string(static_cast<std::size_t>(StandardWidth(field_id)), ' ');
    switch (field_id) {
      case field::kUserRx:
      case field::kUserTx:
      case field::kItuFrequency:
      case field::kLeftLower:
      case field::kLeftHigher:
      case field::kTxLower:
      case field::kTxHigher:
        EditFrequencyField(edit);
        break;
      case field::kUserComment:
      case field::kItuComment:
      case field::kInfoText:
        EditTextField(edit);
        break;
      case field::kUserMode:
      case field::kItuMode:
        EditModeChoice(edit);
        break;
      case field::kModeIndication:
        EditIndication(edit);
        break;
      case field::kModeRxEnable:
      case field::kModeTxEnable:
        EditModeEnable(edit);
        break;
      case field::kCommonLeft:
      case field::kCommonRight:
        EditCommonField(edit);
        break;
      default:
        break;
    }
  }
  screen.Locate(origin_row, origin_column);
  screen.SetCursorShape(CursorShape::Hidden);
}

}  // namespace zt

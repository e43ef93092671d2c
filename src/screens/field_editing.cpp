#include "screens/field_editing.h"

#include "core/error_state.h"
#include "core/text.h"
#include "data/refusal_texts.h"
#include "platform/console.h"
#include "radio/field_table.h"
#include "radio/image_check.h"
#include "screens/field_edit_parts.h"
#include "screens/screen_context.h"
#include "widgets/line_edit.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {

bool IsRestrictedField(int field_id, int row) { return IsExpertOnly(field_id, row); }

void RefuseEdit(const ScreenContext& context) {
  ReportError(context.ui, err::kEditRestricted, std::string(data::kRefusedRestricted));
  ShowFileName(context.ui);
}

void RefuseValue(const ScreenContext& context, std::string reason) {
  ReportError(context.ui, err::kValueNotStored, std::move(reason));
  ShowFileName(context.ui);
}

Key EnterValue(FieldEdit& edit, std::string& text, const std::string& allowed) {
  Key first_key;
  if (edit.key == keys::kEnter) {
    text = edit.text;
  } else {
    text = std::string(edit.text.size(), ' ');
    first_key = edit.key;
  }
  int cursor = 0;
  int first = 1;
  return LineEdit(edit.context.ui, text, edit.Width(), edit.Width(), cursor, first, first_key, allowed);
}

bool ConfirmsChoice(const Key& key) { return key == keys::kEnter || key == keys::kSpace || key == keys::kBackspace; }

int OptionIndex(std::string_view list, std::string_view chosen) { return FindOption(list, chosen).value_or(0); }

std::optional<int> FindDuplicate(std::string_view list, std::string_view text, int own_index) {
  return FindOption(list, text, own_index);
}

void EditField(const ScreenContext& context, int field_id, int row, const std::string& text, const Key& key) {
  TextScreen& screen = context.screen;
  const int origin_row = screen.CursorRow();
  const int origin_column = screen.CursorColumn();

  const FieldSpec* spec = FindFieldSpec(field_id);
  if (spec == nullptr) return;
  const FieldLocation where = LocateField(context.image, spec->screen_code, field_id, row);
  if (!where.found) return;

  if (spec->expert_rows.Holds(row) && !context.settings.expert_mode) {
    RefuseEdit(context);
  } else {
    FieldEdit edit{context, *spec, field_id, row, text, key, where};
    if (edit.text.empty()) edit.text = std::string(static_cast<std::size_t>(spec->width), ' ');
    switch (spec->kind) {
      case FieldKind::kChannelRx:
      case FieldKind::kChannelTx:
      case FieldKind::kRangeEdge:
      case FieldKind::kTxRangeEdge:
        EditFrequencyField(edit);
        break;
      case FieldKind::kComment:
      case FieldKind::kInfoText:
        EditTextField(edit);
        break;
      case FieldKind::kModeChoice:
        EditModeChoice(edit);
        break;
      case FieldKind::kIndication:
        EditIndication(edit);
        break;
      case FieldKind::kModeEnable:
        EditModeEnable(edit);
        break;
      case FieldKind::kSetting:
        EditCommonField(edit);
        break;
    }
    // One setting's edit can put another out of its limits; they are repaired with the edit.
    RepairScanSettings(context.image);
  }
  screen.Locate(origin_row, origin_column);
  screen.SetCursorShape(CursorShape::Hidden);
}

}  // namespace zt

#include "screens/form_editor.h"

#include <algorithm>

#include "core/command_codes.h"
#include "core/edit_history.h"
#include "core/text.h"
#include "platform/console.h"
#include "platform/key_bindings.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"
#include "radio/range_tables.h"
#include "screens/field_editing.h"
#include "screens/field_help.h"
#include "screens/screen_context.h"
#include "screens/screen_painting.h"
#include "screens/screen_radio.h"
#include "screens/sheet.h"
#include "widgets/cell_colours.h"
#include "widgets/get_key.h"
#include "widgets/help_window.h"
#include "widgets/highlight.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {
namespace {

enum class Repaint { None, CurrentLine, WholeForm };

constexpr unsigned char kFiller = 205;  // the double line a field without storage shows

struct Move {
  int field = 0;
  int line = 0;
  int page = 0;
};

enum class ScreenAction {
  kFieldLeft,
  kFieldRight,
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kFirstRow,
  kLastRow,
  kToMenu,
  kUndo,
  kRedo,
  kFieldHelp,
};

// The form editor's keys. A character it does not bind edits the cursor field; any other key
// or event it does not bind hands back to the dispatcher.
const KeyBindings<ScreenAction>& ScreenBindings() {
  using namespace keys;
  using enum ScreenAction;
  static const KeyBindings<ScreenAction> bindings{
      {kLeft, kFieldLeft},      {Ctrl('S'), kFieldLeft},  {Ctrl('B'), kFieldLeft}, {kRight, kFieldRight},
      {Ctrl('D'), kFieldRight}, {Ctrl('F'), kFieldRight}, {kUp, kLineUp},          {Ctrl('E'), kLineUp},
      {Ctrl('P'), kLineUp},     {kDown, kLineDown},       {Ctrl('X'), kLineDown},  {Ctrl('N'), kLineDown},
      {kPgUp, kPageUp},         {Ctrl('V'), kPageUp},     {kPgDn, kPageDown},      {kHome, kFirstRow},
      {kCtrlHome, kFirstRow},   {kEnd, kLastRow},         {kCtrlEnd, kLastRow},    {kEsc, kToMenu},
      {Ctrl('Z'), kUndo},       {Ctrl('Y'), kRedo},       {F(1), kFieldHelp},
  };
  return bindings;
}

// The move of a movement action; false for every other action.
bool MoveForAction(const ScreenContext& context, const ScreenTemplate& form, ScreenAction action, Move& move) {
  switch (action) {
    case ScreenAction::kFieldLeft:
      move.field = -1;
      return true;
    case ScreenAction::kFieldRight:
      move.field = 1;
      return true;
    case ScreenAction::kLineUp:
      move.line = -1;
      return true;
    case ScreenAction::kLineDown:
      move.line = 1;
      return true;
    case ScreenAction::kPageUp:
      move.page = -PageSize(context, form);
      return true;
    case ScreenAction::kPageDown:
      move.page = PageSize(context, form);
      return true;
    case ScreenAction::kFirstRow:
      move.line = form.heading_lines - form.cursor_line;  // the first row of the column
      return true;
    case ScreenAction::kLastRow:
      move.line = form.heading_lines + std::max(form.row_count, 1) - 1 - form.cursor_line;  // the last row
      return true;
    default:
      return false;
  }
}

void Highlight(const ScreenContext& context, const Screen& screen) {
  const ScreenSpan span = CursorFieldSpan(screen);
  ToggleHighlight(context.ui, context.widgets.highlight, span.row, span.column, span.length);
}

// Refreshes the sheet after an edit: the edited field, and what else its value decides.
Repaint RefreshAfterEdit(const ScreenContext& context, const Screen& screen, int slot, int row_index) {
  RefreshField(context, screen, slot, row_index);
  const FieldSpec* spec = FindFieldSpec(screen.slots[static_cast<std::size_t>(slot)].field_id);
  switch (spec == nullptr ? Dependents::kItself : spec->dependents) {
    case Dependents::kItsRow:
      for (int s = 0; s < static_cast<int>(screen.slots.size()); ++s) RefreshField(context, screen, s, row_index);
      return Repaint::CurrentLine;
    case Dependents::kItsColumn:
      for (int r = 0; r < screen.form.row_count; ++r) RefreshField(context, screen, slot, r);
      return Repaint::WholeForm;
    case Dependents::kScreen:
      for (int s = 0; s < static_cast<int>(screen.slots.size()); ++s) {
        for (int r = 0; r < screen.form.row_count; ++r) RefreshField(context, screen, s, r);
      }
      return Repaint::WholeForm;
    case Dependents::kItself:
      break;
  }
  return Repaint::CurrentLine;
}

// Edits the cursor field, starting with `key`; returns the repaint the edit needs.
Repaint EditCursorField(const ScreenContext& context, Screen& screen, const Key& key) {
  ScreenTemplate& form = screen.form;
  if (screen.slots.empty()) return Repaint::None;
  const FieldSlot& slot = screen.slots[static_cast<std::size_t>(form.cursor_slot)];
  const std::string text = SheetField(context, form.cursor_line, slot);
  if (text.empty() ||
      std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) == kFiller; })) {
    return Repaint::None;
  }
  const ScreenSpan span = CursorFieldSpan(screen);
  UseCellColours(context.ui, span.row, span.column);
  context.screen.Locate(span.row, span.column);
  const int row_index = form.cursor_line - form.heading_lines;
  // The edit and everything the normalisation of ranges and modes changed with it are one
  // step of the history.
  const Bytes before = context.image.Raw();
  EditField(context, slot.field_id, row_index, text, key);
  RecordStep(context.history, before, context.image, EditPlace{screen.code, slot.field_id, row_index});
  const Repaint repaint = RefreshAfterEdit(context, screen, form.cursor_slot, row_index);
  context.screen.SetColours(7, 0);
  return repaint;
}

// Puts the cursor on a field of the screen, scrolling it into the window.
void PlaceCursor(const ScreenContext& context, Screen& screen, const EditPlace& place) {
  ScreenTemplate& form = screen.form;
  for (std::size_t s = 0; s < screen.slots.size(); ++s) {
    if (screen.slots[s].field_id != place.field_id) continue;
    form.cursor_slot = static_cast<int>(s);
    form.cursor_line = form.heading_lines + place.row;
    form.left_column += HorizontalScroll(context, form, screen.slots);
    form.top_row += VerticalScroll(context, form);
    return;
  }
}

// Ctrl-Z and Ctrl-Y: the memory goes one step back or forth in its history and the screen
// shows it at once, the cursor on the edited field when that field is on this screen.
Repaint StepThroughHistory(const ScreenContext& context, Screen& screen, bool back) {
  const HistoryStep* step = back ? Undo(context.history, context.image) : Redo(context.history, context.image);
  if (step == nullptr) return Repaint::None;
  // A Load or a read taken back or done again brings its file name along.
  if (step->names) {
    SetCurrentFileName(context.settings, back ? step->names->before : step->names->after);
    ShowFileName(context.ui);
  }
  RebuildRangeTables(RadioOf(context));
  RebuildModeTables(RadioOf(context));
  for (int s = 0; s < static_cast<int>(screen.slots.size()); ++s) {
    for (int r = 0; r < screen.form.row_count; ++r) RefreshField(context, screen, s, r);
  }
  if (step->place.screen_code == screen.code) PlaceCursor(context, screen, step->place);
  ToggleHighlight(context.ui, context.widgets.highlight, 0, 0, 0);
  return Repaint::WholeForm;
}

// F1: the help of the field under the cursor, over the screen until a key.
void ShowCursorFieldHelp(const ScreenContext& context, const Screen& screen) {
  const ScreenTemplate& form = screen.form;
  if (screen.slots.empty()) return;
  const FieldSlot& slot = screen.slots[static_cast<std::size_t>(form.cursor_slot)];
  ShowHelpWindow(context.ui, FieldHelpParagraphs(context, slot.field_id, form.cursor_line - form.heading_lines));
}

}  // namespace

int PageSize(const ScreenContext& context, const ScreenTemplate& form) {
  // A screen too small for a whole page still pages by one row, never backwards.
  return std::max(context.screen.Rows() - form.heading_lines - form.screen_row - 2, 1);
}

int VerticalScroll(const ScreenContext& context, const ScreenTemplate& form) {
  const int y = form.cursor_line - form.top_row + form.screen_row;
  const int first = form.screen_row + form.heading_lines;
  const int last = std::min(form.screen_row + form.window_height - 1, context.screen.Rows() - 2);
  if (last < y) return y - last;
  if (first > y) return y - first;
  return 0;
}

int HorizontalScroll(const ScreenContext& context, const ScreenTemplate& form, const std::vector<FieldSlot>& slots) {
  if (form.cursor_slot < 0 || form.cursor_slot >= static_cast<int>(slots.size())) return 0;
  const FieldSlot& slot = slots[static_cast<std::size_t>(form.cursor_slot)];
  const int a = slot.left_stop - form.left_column + form.screen_column;
  const int b = slot.right_stop - form.left_column + form.screen_column;
  const int e = form.screen_column + form.frozen_columns;
  const int w = std::min(form.screen_column + form.window_width, context.screen.Columns() + 1);
  int result = 0;
  if (e > a) result = a - e + 1;
  if (w < b) result = b - w;
  return result;
}

void EditScreen(const ScreenContext& context, Screen& screen) {
  ScreenTemplate& form = screen.form;
  TextScreen& text_screen = context.screen;
  // The screen may have become smaller since the cursor was last placed: keep it in the window.
  form.top_row += VerticalScroll(context, form);
  form.left_column += HorizontalScroll(context, form, screen.slots);
  text_screen.SetColours(7, 0);
  ShowScreen(context, form);
  Repaint repaint = Repaint::CurrentLine;
  const int slot_count = std::max(form.field_count, 1);

  for (;;) {
    if (repaint == Repaint::CurrentLine) {
      text_screen.SetColours(7, 0);
      PrintFormLine(context, form, form.cursor_line, form.cursor_line - form.top_row + form.screen_row);
      Highlight(context, screen);
    } else if (repaint == Repaint::WholeForm) {
      text_screen.SetColours(7, 0);
      ShowScreen(context, form);
      Highlight(context, screen);
    }
    repaint = Repaint::None;

    const Key key = GetKey(context.ui);
    ShowFileName(context.ui);

    const std::optional<ScreenAction> action = ScreenBindings().Find(key);
    if (!action) {
      if (!key.IsCharacter()) return;  // the dispatcher shows the screen again and re-enters
      repaint = EditCursorField(context, screen, key);
      continue;
    }
    Move move;
    if (!MoveForAction(context, form, *action, move)) {
      if (*action == ScreenAction::kToMenu) {
        context.menu_path = MenuPath{screen.code, code::kTopMenu};
        return;
      }
      if (*action == ScreenAction::kUndo || *action == ScreenAction::kRedo) {
        repaint = StepThroughHistory(context, screen, *action == ScreenAction::kUndo);
        continue;
      }
      ShowCursorFieldHelp(context, screen);  // kFieldHelp
      continue;
    }

    const int line = std::clamp(form.cursor_line + move.line + move.page, form.heading_lines,
                                form.heading_lines + std::max(form.row_count, 1) - 1);
    const int slot = std::clamp(form.cursor_slot + move.field, 0, slot_count - 1);
    if (line == form.cursor_line && slot == form.cursor_slot) continue;
    form.cursor_line = line;
    form.cursor_slot = slot;

    const int left_column = form.left_column;
    const int top_row = form.top_row;
    form.left_column += HorizontalScroll(context, form, screen.slots);
    form.top_row += VerticalScroll(context, form);
    ToggleHighlight(context.ui, context.widgets.highlight, 0, 0, 0);
    if (form.left_column != left_column || form.top_row != top_row) {
      repaint = Repaint::WholeForm;
    } else {
      Highlight(context, screen);
    }
  }
}

}  // namespace zt

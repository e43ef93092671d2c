#include "widgets/line_edit.h"

#include "core/text.h"
#include "core/text_screen.h"
#include "platform/console.h"
#include "platform/key_bindings.h"
#include "widgets/get_key.h"
#include "widgets/ui.h"

namespace zt {
namespace {

// The upper-case form of a character key.
char UpperCharacter(const Key& key) { return Upper(std::string(1, key.ch))[0]; }

// True for a character key whose upper-case form is in `allowed`.
bool IsAllowed(const Key& key, const std::string& allowed) {
  return key.IsCharacter() && allowed.find(UpperCharacter(key)) != std::string::npos;
}

enum class LineAction { kEnd, kHome, kToggleInsert, kDelete, kBackspace, kLeft, kRight };

// The line editor's keys; the other keys are characters to type or go back to the caller.
const KeyBindings<LineAction>& LineBindings() {
  using namespace keys;
  static const KeyBindings<LineAction> bindings{
      {kEsc, LineAction::kEnd},          {kEnter, LineAction::kEnd},     {kHome, LineAction::kHome},
      {kIns, LineAction::kToggleInsert}, {kDel, LineAction::kDelete},    {kBackspace, LineAction::kBackspace},
      {kLeft, LineAction::kLeft},        {Ctrl('S'), LineAction::kLeft}, {kRight, LineAction::kRight},
      {Ctrl('D'), LineAction::kRight},
  };
  return bindings;
}

enum class OptionAction { kEnd, kPrevious, kNext };

// The option chooser's keys; other characters start a typed entry or end the choice.
const KeyBindings<OptionAction>& OptionBindings() {
  using namespace keys;
  static const KeyBindings<OptionAction> bindings{
      {kEsc, OptionAction::kEnd},
      {kEnter, OptionAction::kEnd},
      {kBackspace, OptionAction::kPrevious},
      {kSpace, OptionAction::kNext},
  };
  return bindings;
}

}  // namespace

Key LineEdit(const Ui& ui, std::string& text, int max_len, int width, int& cursor, int& first, const Key& key,
             const std::string& allowed) {
  // A first key from the caller is typed into the line; any other goes back at once.
  if (!key.IsNone() && (LineBindings().Find(key) || !IsAllowed(key, allowed))) return key;
  Key pending = key;

  if (max_len < 0) max_len = 0;
  if (width < 1) width = 1;
  text = PadTo(text, static_cast<std::size_t>(max_len));
  if (cursor < 1) cursor = 1;
  if (cursor > max_len + 1) cursor = max_len + 1;
  if (first < 1) first = 1;
  if (first + width < cursor) first = cursor - width;
  if (first > cursor) first = cursor;

  TextScreen& screen = ui.screen;
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  const std::size_t length = static_cast<std::size_t>(max_len);

  for (;;) {
    screen.SetCursorShape(CursorShape::Hidden);
    screen.PrintAt(row, column, ColumnSpan(text, first, width));
    screen.Locate(row, column - first + cursor);
    screen.SetCursorShape(ui.overwrite_mode ? CursorShape::Block : CursorShape::Underline);

    Key k = pending;
    if (!pending.IsNone()) {
      pending = keys::kNone;
    } else {
      k = GetKey(ui);
    }

    const std::size_t at = static_cast<std::size_t>(cursor - 1);
    if (const std::optional<LineAction> action = LineBindings().Find(k)) {
      switch (*action) {
        case LineAction::kEnd:
          // A line pasted into the field ends it: the rest of the paste is no part of the entry.
          if (k == keys::kEnter) ui.console.DropPaste();
          screen.SetCursorShape(CursorShape::Hidden);
          screen.Locate(row, column);
          return k;
        case LineAction::kHome:
          cursor = 1;
          first = 1;
          break;
        case LineAction::kToggleInsert:
          ui.overwrite_mode = !ui.overwrite_mode;
          break;
        case LineAction::kDelete:
          if (cursor <= max_len) text = text.substr(0, at) + text.substr(at + 1) + ' ';
          break;
        case LineAction::kBackspace:
          if (cursor > 1) {
            --cursor;
            const std::size_t before = at - 1;
            text = text.substr(0, before) + text.substr(before + 1) + ' ';
          }
          break;
        case LineAction::kLeft:
          if (cursor > 1) --cursor;
          break;
        case LineAction::kRight:
          if (cursor <= max_len) ++cursor;
          break;
      }
    } else if (IsAllowed(k, allowed) && cursor <= max_len) {
      if (ui.overwrite_mode) {
        text[at] = k.ch;
      } else {
        text.insert(at, 1, k.ch);
        text.resize(length);
      }
      ++cursor;
    }

    if (cursor < first) {
      --first;
    } else if (cursor > first + width - 1 && cursor <= max_len) {
      ++first;
    }
  }
}

std::optional<int> FindOption(std::string_view options, std::string_view value, std::optional<int> skip) {
  const std::size_t width = value.size();
  if (width == 0) return std::nullopt;
  const std::string wanted = Upper(Trim(value));
  int index = 0;
  for (std::size_t at = 0; at < options.size(); at += width, ++index) {
    if (index != skip && Upper(Trim(options.substr(at, width))) == wanted) return index;
  }
  return std::nullopt;
}

Key OptionEdit(const Ui& ui, std::string_view options, std::string_view extra, std::string& value, const Key& key,
               bool strict) {
  using namespace keys;
  const std::string old_value = value;
  const std::size_t w = value.size();
  // The number of whole options in the list; a partial one at the end is never stepped to.
  const int count = w > 0 ? static_cast<int>(options.size() / w) : 0;
  const auto option = [&](int index) { return std::string(options.substr(static_cast<std::size_t>(index) * w, w)); };
  const std::string upper_options = Upper(options);
  const std::string upper_extra = Upper(extra);

  TextScreen& screen = ui.screen;
  const int row = screen.CursorRow();
  const int column = screen.CursorColumn();
  screen.SetCursorShape(CursorShape::Hidden);

  int current = FindOption(options, value).value_or(0);

  Key pending = key;
  Key k;
  bool done = false;
  while (!done) {
    screen.PrintAt(row, column, value);
    if (!pending.IsNone()) {
      k = pending;
      pending = kNone;
    } else {
      k = GetKey(ui);
    }

    const std::optional<OptionAction> action = OptionBindings().Find(k);
    if (action == OptionAction::kEnd) {
      done = true;
    } else if (action == OptionAction::kPrevious || action == OptionAction::kNext) {
      if (count > 0) {
        if (action == OptionAction::kPrevious) {
          if (--current < 0) current = count - 1;
        } else {
          if (++current > count - 1) current = 0;
        }
        value = option(current);
      }
      done = true;
    } else if (k.IsCharacter()) {
      const char upper = UpperCharacter(k);
      if (upper_options.find(upper) == std::string::npos && upper_extra.find(upper) == std::string::npos) {
        done = true;
      } else if (w == 1) {
        const std::size_t at = upper_options.find(upper);
        if (at != std::string::npos) {
          value = std::string(options.substr(at, 1));
        } else if (!strict) {
          value = std::string(1, upper);
        }
        done = true;
      } else {
        std::string typed;
        Key first_key = k;
        Key ending;
        do {
          screen.Locate(row, column);
          int cursor = 0;
          int first = 1;
          ending = LineEdit(ui, typed, static_cast<int>(w), static_cast<int>(w), cursor, first, first_key,
                            upper_options + upper_extra);
          first_key = kNone;
        } while (ending != kEnter && ending != kEsc);
        k = ending;
        if (ending == kEsc) {
          value = old_value;
          done = true;
        } else if (const std::optional<int> found = FindOption(options, typed)) {
          value = option(*found);
          done = true;
        } else if (strict) {
          value = old_value;
        } else {
          value = PadTo(Upper(typed), w);
          done = true;
        }
      }
    } else {
      done = true;
    }
  }
  screen.Locate(row, column);
  return k;
}

}  // namespace zt

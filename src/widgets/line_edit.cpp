#include "widgets/line_edit.h"

#include "core/text.h"
#include "core/text_screen.h"
#include "platform/console.h"
#include "widgets/get_key.h"
#include "widgets/ui.h"

namespace zt {
namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const std::string*> set) {
  for (const std::string* k : set) {
    if (key == *k) return true;
  }
  return false;
}

// True for a one-character key whose upper-case form is in `allowed`.
bool IsAllowed(const std::string& key, const std::string& allowed) {
  return key.size() == 1 && allowed.find(Upper(key)[0]) != std::string::npos;
}

}  // namespace

std::string LineEdit(const Ui& ui, std::string& text, int max_len, int width, int& cursor, int& first,
                     const std::string& key, const std::string& allowed) {
  using namespace keys;
  static const std::string kCtrlS = Ctrl('S');
  static const std::string kCtrlD = Ctrl('D');

  std::string pending = key;
  if (!pending.empty()) {
    if (IsOneOf(pending, {&kEsc, &kEnter, &kHome, &kIns, &kDel, &kBackspace, &kLeft, &kCtrlS, &kRight, &kCtrlD}) ||
        !IsAllowed(pending, allowed)) {
      return pending;
    }
  }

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

    std::string k;
    if (!pending.empty()) {
      k.swap(pending);
    } else {
      k = GetKey(ui);
    }

    const std::size_t at = static_cast<std::size_t>(cursor - 1);
    if (k == kEsc || k == kEnter) {
      // A line pasted into the field ends it: the rest of the paste is no part of the entry.
      if (k == kEnter) ui.console.DropPaste();
      screen.SetCursorShape(CursorShape::Hidden);
      screen.Locate(row, column);
      return k;
    } else if (k == kHome) {
      cursor = 1;
      first = 1;
    } else if (k == kIns) {
      ui.overwrite_mode = !ui.overwrite_mode;
    } else if (k == kDel) {
      if (cursor <= max_len) text = text.substr(0, at) + text.substr(at + 1) + ' ';
    } else if (k == kBackspace) {
      if (cursor > 1) {
        --cursor;
        const std::size_t before = at - 1;
        text = text.substr(0, before) + text.substr(before + 1) + ' ';
      }
    } else if (k == kLeft || k == kCtrlS) {
      if (cursor > 1) --cursor;
    } else if (k == kRight || k == kCtrlD) {
      if (cursor <= max_len) ++cursor;
    } else if (IsAllowed(k, allowed) && cursor <= max_len) {
      if (ui.overwrite_mode) {
        text[at] = k[0];
      } else {
        text.insert(at, 1, k[0]);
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

std::string OptionEdit(const Ui& ui, std::string_view options, std::string_view extra, std::string& value,
                       const std::string& key, bool strict) {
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

  std::string pending = key;
  std::string k;
  bool done = false;
  while (!done) {
    screen.PrintAt(row, column, value);
    if (!pending.empty()) {
      k.swap(pending);
    } else {
      k = GetKey(ui);
    }

    if (k == kEsc || k == kEnter) {
      done = true;
    } else if (k == kBackspace || k == kSpace) {
      if (count > 0) {
        if (k == kBackspace) {
          if (--current < 0) current = count - 1;
        } else {
          if (++current > count - 1) current = 0;
        }
        value = option(current);
      }
      done = true;
    } else if (k.size() == 1) {
      const char upper = Upper(k)[0];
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
        std::string first_key = k;
        std::string ending;
        do {
          screen.Locate(row, column);
          int cursor = 0;
          int first = 1;
          ending = LineEdit(ui, typed, static_cast<int>(w), static_cast<int>(w), cursor, first, first_key,
                            upper_options + upper_extra);
          first_key.clear();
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

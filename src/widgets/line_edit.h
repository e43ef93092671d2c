// The two input procedures: a one-line text editor and a choice among fixed-width options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace zt {

struct Ui;

// Edits `text` in a window of `width` cells at the text cursor, in the current colours, and
// returns the key that ended the edit. `key` is the key already pressed (keys::kNone: read one
// first); a first key that is Esc, Enter, an editing key or outside `allowed` is returned at
// once, nothing drawn. Otherwise the edit ends with Enter or Esc; `text` is then padded with
// spaces to max_len, `cursor` (1-based, 0 meaning 1) and `first` (first visible position,
// callers pass 1) hold their last values. The cursor is shown while a key is awaited: a block
// in overwrite mode, an underline in insert mode.
Key LineEdit(const Ui& ui, std::string& text, int max_len, int width, int& cursor, int& first, const Key& key,
             const std::string& allowed);

// Chooses among the options of `options` (each as wide as `value`) starting with `key`:
// Space and Backspace step one option forward or back and end the call; a typed character
// found in the options or in `extra` starts a typed entry. In strict mode a typed entry must
// name an option. Returns the ending key; `value` holds the choice, a typed value or its old
// content.
Key OptionEdit(const Ui& ui, std::string_view options, std::string_view extra, std::string& value, const Key& key,
               bool strict);

// Index of the first option equal to `value` (case and surrounding blanks ignored), the options
// being as wide as `value` (a shorter last one included), other than the one at `skip`; none
// when there is none or `value` is empty.
std::optional<int> FindOption(std::string_view options, std::string_view value, std::optional<int> skip = {});

}  // namespace zt

// The two input procedures: a one-line text editor and a choice among fixed-width options.
#pragma once

#include <string>

namespace zt {

struct Program;

// Edits `text` at the text cursor; returns the key that ended the edit. On return `text` is
// padded with spaces to max_len; `cursor` and `first` hold their last values.
std::string LineEdit(Program& program, std::string& text, int max_len, int width, int& cursor, int& first,
                     const std::string& key, const std::string& allowed);
// Chooses among the options of `options` (each as wide as `value`); returns the ending key.
std::string OptionEdit(Program& program, const std::string& options, const std::string& extra, std::string& value,
                       const std::string& key, bool strict);
// 1-based position of the option equal to `value` (case and blanks ignored), or 0.
int FindOption(const std::string& options, const std::string& value);

}  // namespace zt

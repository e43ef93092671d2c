// Changes that would be lost when the program ends (the memory differs from what was last
// loaded, saved, read or sent) are kept as a clone file in the user's state folder:
// recovery/NAME-YYYYMMDD-HHMMSS.RMX, NAME the current file's name without its extension.
#pragma once

#include <string>

namespace zt {

struct Program;

// Keeps the changes, if there are any; returns the line to tell the user once the terminal is
// given back ("zt5307: unsaved changes kept in PATH"), or "" when there was nothing to keep.
std::string KeepUnsavedChanges(Program& program);

// The NAME part of a recovery file for the current file's name.
std::string RecoveryName(const std::string& current_file_name);

}  // namespace zt

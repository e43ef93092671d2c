// Changes that would be lost when the program ends (the memory differs from what was last
// loaded, saved, read or sent) are kept as a clone file in the user's state folder:
// recovery/NAME-YYYYMMDD-HHMMSS.RMX, NAME the current file's name without its extension.
#pragma once

#include <string>

namespace zt {

struct Program;

struct KeptChanges {
  int status = 0;     // 0 when kept or when there was nothing to keep, else the error number
  std::string path;   // the file written; on a failure the folder or file it tried
  bool kept = false;  // a file was written
};

// Keeps the changes, if there are any.
KeptChanges KeepChanges(Program& program);

// The line to tell the user once the terminal is given back: "zt5307: unsaved changes kept in
// PATH", "zt5307: unsaved changes could not be kept in PATH: CAUSE", or "" when there was
// nothing to keep.
std::string KeptNotice(const Program& program, const KeptChanges& kept);

// KeepChanges and its notice.
std::string KeepUnsavedChanges(Program& program);

// The NAME part of a recovery file for the current file's name.
std::string RecoveryName(const std::string& current_file_name);

}  // namespace zt

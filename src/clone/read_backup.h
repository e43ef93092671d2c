// A copy of every memory read from a radio, kept as a clone file in the user's state folder
// (backups/radio-YYYYMMDD-HHMMSS.RMX, local time), so no read is ever lost.
#pragma once

#include <string>

namespace zt {

struct CloneContext;

// Writes the memory of `clone` as a new backup file; never replaces or removes an older one.
// 0 and the path written, or the error number of the failed file operation.
int SaveReadBackup(const CloneContext& clone, const std::string& model_code, const std::string& model_revision,
                   std::string& written_path);

}  // namespace zt

// A copy of every memory read from a radio, kept as a clone file in the user's state folder
// (backups/radio-YYYYMMDD-HHMMSS.RMX, local time), so no read is ever lost.
#pragma once

#include <string>

#include "platform/private_files.h"

namespace zt {

struct CloneContext;

// What became of a backup: 0 and the file written, or the error number with the file or
// folder that failed (and, for a state folder refused as unsafe, why).
struct BackupResult {
  int status = 0;
  std::string path;
  FolderRefusal refusal;
};

// Writes the memory of `clone` as a new backup file; never replaces or removes an older one.
BackupResult SaveReadBackup(const CloneContext& clone, const std::string& model_code,
                            const std::string& model_revision);

// Writes `text` as a new file `stem`.RMX (or `stem`-2.RMX ...) in the backups folder.
BackupResult SaveBackupFile(const CloneContext& clone, const std::string& stem, const std::string& text);

}  // namespace zt

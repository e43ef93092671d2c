// No clone file of the user's is replaced for good: before a save takes the place of a file
// that holds something else, that file's content is kept in the backups folder as
// NAME-YYYYMMDD-HHMMSS.RMX (NAME as the replaced file is spelt on disk, without extension).
#pragma once

#include <string>

#include "clone/read_backup.h"

namespace zt {

struct CloneContext;

// Keeps the file that saving `new_text` as `path` would replace, when it differs from it.
// Status 0 also when nothing needed keeping (no file there, the same content); `path` is
// then empty.
BackupResult KeepReplacedFile(const CloneContext& clone, const std::string& path, const std::string& new_text);

// SaveCloneFile after KeepReplacedFile: a failed backup stops the save, with its error in
// `backup` and as the status, and nothing is written.
int SaveCloneFileKeepingOld(const CloneContext& clone, const std::string& path, const std::string& model_code,
                            const std::string& model_revision, BackupResult& backup);

}  // namespace zt

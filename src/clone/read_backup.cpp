#include "clone/read_backup.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/text.h"
#include "platform/platform.h"

namespace zt {

BackupResult SaveBackupFile(const CloneContext& clone, const std::string& stem, const std::string& text) {
  BackupResult result;
  std::string folder;
  result.status = PrivateStateFolder(clone.platform, "backups", folder, &result.refusal);
  if (result.status != 0) {
    result.path = result.refusal.kind != FolderRefusal::Kind::kNone ? result.refusal.path : folder;
    return result;
  }
  const std::string name = stem + "-" + DateTimeStamp(clone.platform.clock.LocalTime());
  result.status = WriteNewPrivateFile(folder, name, text, result.path);
  if (result.status != 0) result.path = folder + "/" + name + ".RMX";
  return result;
}

BackupResult SaveReadBackup(const CloneContext& clone, const std::string& model_code,
                            const std::string& model_revision) {
  return SaveBackupFile(clone, "radio", CloneFileText(clone.image, clone.map, model_code, model_revision));
}

}  // namespace zt

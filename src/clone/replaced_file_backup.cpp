#include "clone/replaced_file_backup.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/error_numbers.h"
#include "platform/file_to_replace.h"
#include "platform/path_names.h"

namespace zt {

namespace {
std::string NameWithoutExtension(const std::string& system_path) {
  std::string name = LastNameOfPath(system_path);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}
}  // namespace

BackupResult KeepReplacedFile(const CloneContext& clone, const std::string& path, const std::string& new_text) {
  std::string old_text;
  std::string system_path;
  const int status = ReadFileToReplace(path, old_text, system_path);
  if (status == err::kFileNotFound) return {};
  if (status != 0) return BackupResult{status, path, {}};
  if (old_text == new_text) return {};
  return SaveBackupFile(clone, NameWithoutExtension(system_path), old_text);
}

int SaveCloneFileKeepingOld(const CloneContext& clone, const std::string& path, const std::string& model_code,
                            const std::string& model_revision, BackupResult& backup) {
  backup = KeepReplacedFile(clone, path, CloneFileText(clone.image, clone.map, model_code, model_revision));
  if (backup.status != 0) return backup.status;
  return SaveCloneFile(clone, path, model_code, model_revision);
}

}  // namespace zt

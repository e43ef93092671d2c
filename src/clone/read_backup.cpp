#include "clone/read_backup.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/private_files.h"

namespace zt {

int SaveReadBackup(const CloneContext& clone, const std::string& model_code, const std::string& model_revision,
                   std::string& written_path) {
  std::string folder;
  if (const int status = PrivateStateFolder(clone.platform, "backups", folder); status != 0) return status;
  const std::string text = CloneFileText(clone.image, clone.map, model_code, model_revision);
  return WriteNewPrivateFile(folder, "radio-" + DateTimeStamp(clone.platform.clock.LocalTime()), text, written_path);
}

}  // namespace zt

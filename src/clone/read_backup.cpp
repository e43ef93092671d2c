#include "clone/read_backup.h"

#include <cstdio>
#include <ctime>

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "platform/platform.h"
#include "platform/private_files.h"

namespace zt {

namespace {
std::string Stamp(const std::tm& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return text;
}
}  // namespace

int SaveReadBackup(const CloneContext& clone, const std::string& model_code, const std::string& model_revision,
                   std::string& written_path) {
  std::string folder;
  if (const int status = PrivateStateFolder(clone.platform, "backups", folder); status != 0) return status;
  const std::string text = CloneFileText(clone.image, clone.map, model_code, model_revision);
  return WriteNewPrivateFile(folder, "radio-" + Stamp(clone.platform.clock.LocalTime()), text, written_path);
}

}  // namespace zt

#include "app/recovery.h"

#include "app/program.h"
#include "clone/clone_file.h"
#include "core/edit_history.h"
#include "core/error_state.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/private_files.h"

namespace zt {

std::string RecoveryName(const std::string& current_file_name) {
  const std::size_t slash = current_file_name.find_last_of("/\\:");
  std::string name = slash == std::string::npos ? current_file_name : current_file_name.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name.empty() ? "NONAME" : name;
}

KeptChanges KeepChanges(Program& program) {
  KeptChanges kept;
  if (!HasUnsavedChanges(program.history, program.image)) return kept;
  std::string folder;
  kept.status = PrivateStateFolder(program.platform, "recovery", folder);
  kept.path = folder;
  if (kept.status == 0) {
    const Settings& settings = program.settings;
    const std::string text = CloneFileText(program.image, program.map, settings.model_code, settings.model_revision);
    const std::string stem =
        RecoveryName(settings.current_file_name) + "-" + DateTimeStamp(program.platform.clock.LocalTime());
    std::string written;
    kept.status = WriteNewPrivateFile(folder, stem, text, written);
    if (kept.status == 0) {
      kept.path = written;
      kept.kept = true;
    }
  }
  return kept;
}

std::string KeptNotice(const Program& program, const KeptChanges& kept) {
  if (kept.kept) return "zt5307: unsaved changes kept in " + ShownSafely(kept.path);
  if (kept.status == 0) return "";
  const std::string where = kept.path.empty() ? "" : " in " + ShownSafely(kept.path);
  return "zt5307: unsaved changes could not be kept" + where + ": " + ErrorText(program.errors, kept.status);
}

std::string KeepUnsavedChanges(Program& program) { return KeptNotice(program, KeepChanges(program)); }

}  // namespace zt

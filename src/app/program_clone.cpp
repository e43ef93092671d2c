#include "app/program_clone.h"

#include "app/program.h"
#include "app/shown_path.h"
#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "clone/read_backup.h"
#include "clone/replaced_file_backup.h"
#include "core/error_numbers.h"
#include "platform/platform.h"
#include "widgets/message_line.h"
#include "widgets/notice.h"
#include "widgets/ui.h"

namespace zt {

namespace {
// The clone operations on `image`, their progress in the program's message line.
CloneContext ContextOf(Program& program, MemoryImage& image) {
  return CloneContext{program.platform, image, program.map, [&program](const std::string& text) {
                        ShowMessage(UiOf(program), text);
                        program.platform.console.Present(program.screen);
                      }};
}

CloneContext ContextOf(Program& program) { return ContextOf(program, program.image); }

int Finish(Program& program, int status) {
  ReportError(UiOf(program), status);
  return status;
}

// A failed backup as an error the user can act on: the folder refused and how to mend it, or
// the cause and the file or folder that failed.
void ShowBackupFailure(Program& program, const BackupResult& backup) {
  const std::string shown = ShownPath(program, backup.path);
  if (backup.refusal.kind != FolderRefusal::Kind::kNone) {
    ReportError(UiOf(program), backup.status, FolderRefusalText(backup.refusal, shown));
  } else {
    ReportError(UiOf(program), backup.status, ErrorText(program.errors, backup.status) + ": backup " + shown);
  }
}
}  // namespace

int LoadIntoProgram(Program& program, const std::string& path) {
  ClearErrorStatus(program.errors);
  const Settings& settings = program.settings;
  int blocks_read = 0;
  const int status = Finish(
      program, LoadCloneFile(ContextOf(program), path, settings.model_code, settings.model_revision, blocks_read));
  const int total = static_cast<int>(program.map.blocks.size());
  if (status == 0 && blocks_read < total) {
    // The load stands, but the memory is part file, part what it was: the message line says so.
    ReportError(
        UiOf(program), err::kIllegalFormat,
        "Only " + std::to_string(blocks_read) + " of " + std::to_string(total) + " blocks: the rest is unchanged");
  }
  return status;
}

int LoadWithoutReport(Program& program, const std::string& path) {
  const Settings& settings = program.settings;
  int blocks_read = 0;
  return LoadCloneFile(ContextOf(program), path, settings.model_code, settings.model_revision, blocks_read);
}

int SaveFromProgram(Program& program, const std::string& path) {
  ClearErrorStatus(program.errors);
  const Settings& settings = program.settings;
  BackupResult backup;
  const int status = Finish(
      program, SaveCloneFileKeepingOld(ContextOf(program), path, settings.model_code, settings.model_revision, backup));
  if (backup.status != 0) {
    ShowBackupFailure(program, backup);
  } else if (status == 0) {
    PostNotice(UiOf(program), "Saved");
  }
  return status;
}

int ReadRadioInto(Program& program, MemoryImage& into) {
  const Settings& settings = program.settings;
  const CloneContext clone = ContextOf(program, into);
  const int result = Finish(program, CloneTransfer(clone, CloneMode::kRead, settings.model_code,
                                                   settings.model_revision, settings.baud_rate, settings.com_port));
  if (result != 0) return result;
  const BackupResult backup = SaveReadBackup(clone, settings.model_code, settings.model_revision);
  if (backup.status != 0) ShowBackupFailure(program, backup);
  return result;
}

int TransferWithRadio(Program& program, CloneMode mode) {
  const Settings& settings = program.settings;
  const CloneContext clone = ContextOf(program);
  const int result = Finish(program, CloneTransfer(clone, mode, settings.model_code, settings.model_revision,
                                                   settings.baud_rate, settings.com_port));
  if (result == 0 && mode == CloneMode::kRead) {
    // The read stays whatever becomes of its backup; a failed backup shows its error.
    const BackupResult backup = SaveReadBackup(clone, settings.model_code, settings.model_revision);
    if (backup.status != 0) {
      ShowBackupFailure(program, backup);
    } else {
      PostNotice(UiOf(program), "Read: backup kept");
    }
  } else if (result == 0) {
    PostNotice(UiOf(program), "Written to the radio");
  }
  return result;
}

}  // namespace zt

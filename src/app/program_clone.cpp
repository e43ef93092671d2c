#include "app/program_clone.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "clone/read_backup.h"
#include "core/error_numbers.h"
#include "core/program.h"
#include "menus/message_line.h"
#include "platform/platform.h"

namespace zt {

namespace {
CloneContext ContextOf(Program& program) {
  return CloneContext{program.platform, program.image, program.map, [&program](const std::string& text) {
                        ShowMessage(program, text);
                        program.platform.console.Present(program.screen);
                      }};
}

int Finish(Program& program, int status) {
  SetErrorStatus(program.errors, status);
  return status;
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
    SetErrorReason(
        program.errors, err::kIllegalFormat,
        "Only " + std::to_string(blocks_read) + " of " + std::to_string(total) + " blocks: the rest is unchanged");
  }
  return status;
}

int SaveFromProgram(Program& program, const std::string& path) {
  ClearErrorStatus(program.errors);
  const Settings& settings = program.settings;
  return Finish(program, SaveCloneFile(ContextOf(program), path, settings.model_code, settings.model_revision));
}

int TransferWithRadio(Program& program, CloneMode mode) {
  const Settings& settings = program.settings;
  const CloneContext clone = ContextOf(program);
  const int result = Finish(program, CloneTransfer(clone, mode, settings.model_code, settings.model_revision,
                                                   settings.baud_rate, settings.com_port));
  if (result == 0 && mode == CloneMode::kRead) {
    // The read stays whatever becomes of its backup; a failed backup shows its error.
    std::string written;
    if (const int status = SaveReadBackup(clone, settings.model_code, settings.model_revision, written); status != 0) {
      SetErrorStatus(program.errors, status);
    }
  }
  return result;
}

}  // namespace zt

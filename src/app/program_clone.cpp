#include "app/program_clone.h"

#include "clone/clone_context.h"
#include "clone/clone_file.h"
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
  return Finish(program, LoadCloneFile(ContextOf(program), path, settings.model_code, settings.model_revision));
}

int SaveFromProgram(Program& program, const std::string& path) {
  ClearErrorStatus(program.errors);
  const Settings& settings = program.settings;
  return Finish(program, SaveCloneFile(ContextOf(program), path, settings.model_code, settings.model_revision));
}

int TransferWithRadio(Program& program, CloneMode mode) {
  const Settings& settings = program.settings;
  return Finish(program, CloneTransfer(ContextOf(program), mode, settings.model_code, settings.model_revision,
                                       settings.baud_rate, settings.com_port));
}

}  // namespace zt

#include "app/quit.h"

#include <string>
#include <utility>

#include "app/recovery.h"
#include "core/program.h"
#include "core/program_exit.h"
#include "files/drives.h"
#include "platform/platform.h"

namespace zt {

void Quit(Program& program) {
  std::string notice = KeepUnsavedChanges(program);
  SelectDrive(program, program.settings.start_drive);
  ChangeDir(program, program.settings.start_directory);
  program.screen.SetColours(7, 0);
  program.screen.Clear();
  program.platform.console.Present(program.screen);
  throw ProgramExit{0, 0, std::move(notice)};
}

}  // namespace zt

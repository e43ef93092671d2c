#include "app/quit.h"

#include <string>
#include <utility>

#include "app/program.h"
#include "app/recovery.h"
#include "app/shown_path.h"
#include "core/error_state.h"
#include "core/program_exit.h"
#include "files/drives.h"
#include "platform/platform.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {

void Quit(Program& program) {
  const KeptChanges kept = KeepChanges(program);
  if (kept.status != 0 && program.quit_refused_on != program.image.Raw()) {
    program.quit_refused_on = program.image.Raw();
    ReportError(UiOf(program), kept.status,
                "Changes cannot be kept in " + ShownPath(program, kept.path) + ": Save, or Quit again to leave");
    return;
  }
  std::string notice = KeptNotice(program, kept);
  SelectDrive(program.files, program.settings.start_drive);
  ChangeDir(program.settings.start_directory);
  program.screen.SetColours(7, 0);
  program.screen.Clear();
  program.platform.console.Present(program.screen);
  throw ProgramExit{0, 0, std::move(notice)};
}

}  // namespace zt

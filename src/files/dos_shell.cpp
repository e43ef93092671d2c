#include "files/dos_shell.h"

#include <string>

#include "core/program.h"
#include "files/drives.h"
#include "platform/platform.h"
#include "platform/screen_size.h"
#include "widgets/message_line.h"

namespace zt {

namespace {

std::string Interpreter(const Platform& platform) {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const auto value = platform.Env(name);
    if (value && !value->empty()) return *value;
  }
  return "/bin/sh";
}

}  // namespace

void DosShell(Program& program) {
  Settings& settings = program.settings;
  Platform& platform = program.platform;

  const std::string own_drive(1, CurrentDrive(program));
  std::string own_directory;
  const bool own_known = GetCurrentDir(program, own_directory) == 0;

  if (SelectDrive(program, settings.shell_drive) == 0) ChangeDir(program, settings.shell_directory);
  std::string start;
  GetCurrentDir(program, start);

  program.screen.SetColours(7, 0);
  program.screen.Clear();
  platform.console.Present(program.screen);
  platform.console.Suspend();
  const int status = platform.shell.Run(Interpreter(platform), start);
  platform.console.Resume();
  // What was typed at the shell's prompt belongs to the shell, even if it came too late for it.
  platform.console.DiscardTypeAhead();

  BuildDriveTable(program);
  settings.shell_drive = std::string(1, CurrentDrive(program));
  GetCurrentDir(program, settings.shell_directory);

  if (SelectDrive(program, own_drive) == 0 && own_known) ChangeDir(program, own_directory);

  ProbeScreenSize(program.platform.console, program.screen);
  SetErrorStatus(program.errors, status);
}

}  // namespace zt

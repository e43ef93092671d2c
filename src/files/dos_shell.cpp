#include "files/dos_shell.h"

#include <string>

#include "core/settings.h"
#include "core/text_screen.h"
#include "files/drives.h"
#include "files/files_state.h"
#include "platform/platform.h"
#include "platform/screen_size.h"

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

err::ErrorCode DosShell(const FilesContext& context) {
  Settings& settings = context.settings;
  Platform& platform = context.platform;
  FilesState& files = context.files;
  TextScreen& screen = context.ui.screen;

  const std::string own_drive(1, CurrentDrive(files));
  std::string own_directory;
  const bool own_known = GetCurrentDir(own_directory) == err::kNone;

  if (SelectDrive(files, settings.shell_drive) == err::kNone) ChangeDir(settings.shell_directory);
  std::string start;
  GetCurrentDir(start);

  screen.SetColours(7, 0);
  screen.Clear();
  platform.console.Present(screen);
  platform.console.Suspend();
  const err::ErrorCode status = platform.shell.Run(Interpreter(platform), start);
  platform.console.Resume();
  // What was typed at the shell's prompt belongs to the shell, even if it came too late for it.
  platform.console.DiscardTypeAhead();

  BuildDriveTable(files);
  settings.shell_drive = std::string(1, CurrentDrive(files));
  GetCurrentDir(settings.shell_directory);

  if (SelectDrive(files, own_drive) == err::kNone && own_known) ChangeDir(own_directory);

  ProbeScreenSize(platform.console, screen);
  return status;
}

}  // namespace zt

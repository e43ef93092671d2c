#include "app/startup.h"

#include "app/command_line.h"
#include "app/dispatcher.h"
#include "app/layer_contexts.h"
#include "app/program.h"
#include "app/program_clone.h"
#include "app/usage.h"
#include "core/command_codes.h"
#include "core/program_exit.h"
#include "core/text.h"
#include "files/drives.h"
#include "menus/menus.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/screen_size.h"
#include "radio/image_check.h"
#include "screens/screen_access.h"
#include "widgets/boxes.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"
#include "zt5307/version.h"

namespace zt {

namespace {

// Everything up to and including the last "/" of the program's path.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The default image lies beside the program; an installed program has it in its data folder.
std::string DefaultImagePath(const Platform& platform, const std::string& program_directory, const std::string& name) {
  const std::string beside = program_directory + name;
  if (FileExists(beside) || platform.data_directory.empty()) return beside;
  std::string installed = platform.data_directory;
  if (installed.back() != '/') installed += '/';
  installed += name;
  return FileExists(installed) ? installed : beside;
}

[[noreturn]] void Stop(Program& program, const std::string& line, int exit_code) {
  program.platform.console.PrintLine(line);
  throw ProgramExit{exit_code, 0, {}};
}

void PrintBanner(Program& program) {
  Console& console = program.platform.console;
  console.PrintLine(ProductTitle() + "  memory editor and cloning program");
  console.PrintLine(std::string("Version ") + ZT5307_VERSION);
}

int TestColourDisplay(Program& program) {
  const int colour = program.platform.console.HasColours() ? 1 : 0;
  program.screen.SetColours(7, 0);
  return colour;
}

void ClearWorkArea(Program& program) {
  TextScreen& screen = program.screen;
  screen.SetColours(7, 0);
  ClearArea(program.screen, 1, 1, screen.Rows() - 1, screen.Columns());
}

// The default image could not be read: its path at the top left, and the program ends. The
// line is printed as well, so it stays readable once the terminal is given back.
[[noreturn]] void FileError(Program& program) {
  const std::string text = "FILE ERROR:" + ShownSafely(program.settings.default_image_path);
  ClearWorkArea(program);
  program.screen.PrintAt(1, 1, text);
  program.platform.console.Present(program.screen);
  Stop(program, text, 1);
}

void LoadFirstImage(Program& program) {
  Settings& settings = program.settings;
  if (!settings.user_file_path.empty()) {
    if (LoadIntoProgram(program, settings.user_file_path) == 0) {
      SetCurrentFileName(program.settings, settings.user_file_path);
    } else {
      settings.user_file_path.clear();
    }
  }
  if (settings.user_file_path.empty()) {
    if (LoadWithoutReport(program, settings.default_image_path) != 0) FileError(program);
  }
}

}  // namespace

std::string DosVersionText(int major, int minor) {
  return std::to_string(major) + "." + (std::to_string(minor) + "00").substr(0, 2);
}

// The minor part never reaches 1.00, so the value is at least 3.0 exactly when the major is.
bool DosVersionAccepted(const std::string& version_text) {
  int major = 0;
  for (std::size_t i = 0; i < version_text.size() && IsDigit(version_text[i]); ++i) {
    major = major * 10 + (version_text[i] - '0');
  }
  return major >= 3;
}

void StartUp(Program& program, const std::vector<std::string>& args) {
  Platform& platform = program.platform;
  Settings& settings = program.settings;

  if (!DosVersionAccepted(DosVersionText(platform.dos_major, platform.dos_minor))) {
    Stop(program, "Use Dos Version 3.0 or Higher.", 1);
  }

  settings.program_directory = DirectoryOf(platform.program_path);
  settings.current_file_name = "NONAME.RMX";
  settings.user_file_path.clear();

  const auto expert = platform.Env("EXPERT");
  settings.general_coverage = false;
  settings.expert_mode = expert && !expert->empty();

  const CommandLine line = ReadCommandWords(SplitWords(CommandTail(args), kCommandWordSlots));
  if (line.help) {
    for (const std::string& text : UsageText()) program.platform.console.PrintLine(text);
    throw ProgramExit{0, 0, {}};
  }
  if (line.version) Stop(program, VersionLine(), 0);
  if (line.bad) Stop(program, kUsageLine, 2);
  settings.user_file_path = line.user_file_path;
  settings.expert_mode = settings.expert_mode || line.expert_mode;
  settings.general_coverage = line.general_coverage;
  settings.default_image_path = DefaultImagePath(platform, settings.program_directory, line.default_image_name);

  PrintBanner(program);

  program.image.LoadMemoryMap(program.map);
  BuildDriveTable(program.files);
  ProbeScreenSize(program.platform.console, program.screen);
  settings.colour_display = TestColourDisplay(program);
  LoadErrorMessageTable(program.errors);

  settings.start_drive = std::string(1, CurrentDrive(program.files));
  GetCurrentDir(settings.start_directory);
  settings.shell_drive = settings.start_drive;
  settings.shell_directory = settings.start_directory;

  LoadMenus(program.menus);
  LoadScreenTemplates(ScreensOf(program));

  const std::string shown_name = ShownFileName(program.settings);
  StatusLine(UiOf(program), 7, 0, shown_name);
  program.menus.path.Clear();
  ClearErrorStatus(program.errors);
  ShowMessage(UiOf(program), shown_name);

  LoadFirstImage(program);
  CheckImage(RadioOf(program));  // for its repairs and the derived tables; the result is not shown here
  MarkClean(program.history, program.image);

  ClearWorkArea(program);
  program.menus.path = MenuPath{code::kCommon};
  BuildSheet(ScreensOf(program), code::kCommon);
  ShowScreen(ScreensOf(program), code::kCommon);
}

ProgramExit RunToEnd(Platform& platform, const std::vector<std::string>& args) {
  Program program(platform);
  try {
    StartUp(program, args);
    for (;;) Dispatch(program);
  } catch (const ProgramExit& exit) {
    return exit;
  }
}

int RunProgram(Platform& platform, const std::vector<std::string>& args) { return RunToEnd(platform, args).code; }

}  // namespace zt

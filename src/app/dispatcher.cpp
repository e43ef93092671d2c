#include "app/dispatcher.h"

#include <optional>
#include <string>

#include "app/layer_contexts.h"
#include "app/memory_compare.h"
#include "app/program.h"
#include "app/program_clone.h"
#include "app/quit.h"
#include "app/recovery.h"
#include "core/command_codes.h"
#include "core/menu_path.h"
#include "core/program_exit.h"
#include "files/dos_shell.h"
#include "files/drives.h"
#include "files/file_selector.h"
#include "menus/menus.h"
#include "platform/platform.h"
#include "platform/screen_size.h"
#include "radio/image_check.h"
#include "screens/channel_commands.h"
#include "screens/print_sheet.h"
#include "screens/screen_access.h"
#include "widgets/boxes.h"
#include "widgets/message_line.h"
#include "widgets/notice.h"
#include "widgets/ui.h"

namespace zt {

namespace {
// Back to the form editor underneath: the path's first code when it is a screen, else Common.
// (A path that names nothing known would otherwise complete every step at once, for ever.)
void CutToFirstCode(MenuPath& path) {
  const int first = path.First();
  path = MenuPath{code::IsScreen(first) ? first : code::kCommon};
}

// Runs the image check for its repairs and gives its verdict in `result`; the error of the
// action that came before it stays as it is. True when the check changed the memory. What it changed is one step of the
// history, together with what changed since `step_start` (a Load, a read).
// The file name as the step found it comes with `step_start`, so undo can give it back.
bool RepairImage(Program& program, int& result, const Bytes* step_start = nullptr,
                 const std::string* name_at_start = nullptr) {
  const Bytes before = program.image.Raw();
  result = CheckImage(RadioOf(program));
  std::optional<FileNames> names;
  if (name_at_start != nullptr) names = FileNames{*name_at_start, program.settings.current_file_name};
  RecordStep(program.history, step_start != nullptr ? *step_start : before, program.image, {}, names);
  return program.image.Raw() != before;
}

void Load(Program& program, MenuPath& entered_path) {
  std::string pattern = std::string(1, CurrentDrive(program.files)) + ":*.RMX";
  const Bytes before = program.image.Raw();
  const std::string name_before = program.settings.current_file_name;
  if (FileSelector(FilesOf(program), pattern) == 0 && LoadIntoProgram(program, pattern) == 0) {
    SetCurrentFileName(program.settings, pattern);
    MarkClean(program.history, program.image);
    program.screens.marked_channels.clear();  // they marked channels of the memory before
    int result = 0;
    RepairImage(program, result, &before, &name_before);
  }
  CutToFirstCode(program.menus.path);
  entered_path.Clear();  // the sheet is rebuilt, loaded or not
}

void Save(Program& program, MenuPath& entered_path) {
  Settings& settings = program.settings;
  std::string pattern = settings.current_file_name;
  if (FileSelector(FilesOf(program), pattern) == 0 && SaveFromProgram(program, pattern) == 0) {
    SetCurrentFileName(program.settings, pattern);
    MarkClean(program.history, program.image);
    int result = 0;
    // Repairs made by the check must show on the screen, not only in the memory.
    if (RepairImage(program, result)) entered_path.Clear();
  }
  CutToFirstCode(program.menus.path);
}

// A request to end the program that came during a transfer (a write held it until its end, a
// read stopped on it) is carried out now, before anything is drawn.
void EndIfAsked(const Program& program) {
  if (const int signal = program.platform.console.StopSignal(); signal != 0) throw StopRequest{signal};
}

void SendToRadio(Program& program, MenuPath& entered_path) {
  int result = 0;
  if (RepairImage(program, result)) entered_path.Clear();
  ReportError(UiOf(program), result);
  if (result == 0 && TransferWithRadio(program, CloneMode::kWrite) == 0) {
    MarkClean(program.history, program.image);
  }
  EndIfAsked(program);
  CutToFirstCode(program.menus.path);
}

void ReadFromRadio(Program& program, MenuPath& entered_path) {
  const Bytes before = program.image.Raw();
  const std::string name_before = program.settings.current_file_name;
  if (TransferWithRadio(program, CloneMode::kRead) == 0) {
    MarkClean(program.history, program.image);
    program.screens.marked_channels.clear();  // they marked channels of the memory before
  }
  EndIfAsked(program);
  int result = 0;
  RepairImage(program, result, &before, &name_before);
  CutToFirstCode(program.menus.path);
  entered_path.Clear();
}

void CompareWithRadioAndEnd(Program& program) {
  CompareWithRadio(program);
  EndIfAsked(program);
  CutToFirstCode(program.menus.path);
}

void PrintCurrent(Program& program) {
  const err::ErrorCode error = PrintSheet(program.screens.sheet, program.platform.printer);
  ReportError(UiOf(program), error);
  if (error == err::kNone) PostNotice(UiOf(program), "Printed");
  program.menus.path.Pop();
}

// One pass of the dispatcher's loop on the path's last code; true when the step is complete.
bool Step(Program& program, MenuPath& entered_path) {
  MenuPath& path = program.menus.path;
  const int code = path.Last();
  if (IsMenuCode(code)) {
    const bool done = RunMenu(UiOf(program), program.menus, program.platform.serial, code);
    if (code == code::kPortMenu) {
      const int port = CurrentItem(program.menus, code::kPortMenu);
      if (port == 1 || port == 2) program.settings.com_port = port;
    }
    return done;
  }
  // Nothing but a menu may leave tokens pending: the next key wait must start afresh.
  program.menus.action_queue.clear();
  switch (code) {
    case code::kLoad:
      Load(program, entered_path);
      return true;
    case code::kSave:
      Save(program, entered_path);
      return true;
    case code::kCompareWithFile:
      CompareWithFile(program);
      CutToFirstCode(path);
      return true;
    case code::kCompareWithRadio:
      CompareWithRadioAndEnd(program);
      return true;
    case code::kDos:
      ReportError(UiOf(program), DosShell(FilesOf(program)));
      CutToFirstCode(path);
      return true;
    case code::kQuit:
      Quit(program);  // back only when the changes cannot be kept
      CutToFirstCode(path);
      return true;
    case code::kSendToRadio:
      SendToRadio(program, entered_path);
      return true;
    case code::kReadFromRadio:
      ReadFromRadio(program, entered_path);
      return true;
    case code::kPrintCurrent:
      PrintCurrent(program);
      return true;
    default:
      break;
  }
  if (code::IsChannelCommand(code)) {
    RunChannelCommand(ScreensOf(program), code);
    CutToFirstCode(path);
    entered_path.Clear();  // the sheet shows the channels as they are now
    return true;
  }
  if (code::IsScreen(code)) {
    EditScreen(ScreensOf(program), code);
    return true;
  }
  CutToFirstCode(path);
  return true;
}

// What the redraw after a step paints: the codes of the path from `first_code` (counted from
// 0) to the end, after clearing the work area when `clear_work_area` is set. A step that
// ends on the code it began on repaints only that; one that opened a screen clears the work
// area for it; one that closed menus repaints the whole path.
struct RedrawPlan {
  std::size_t first_code = 0;
  bool clear_work_area = false;
};

RedrawPlan PlanRedraw(const MenuPath& entered_path, const MenuPath& path) {
  RedrawPlan plan;
  const std::size_t last = path.Depth() > 0 ? path.Depth() - 1 : 0;
  if (entered_path.Last() == path.Last()) {
    plan.first_code = last;
  } else if (path.Last() >= code::kFirstScreen && !IsMenuCode(path.Last())) {
    // A screen (the Channel menu's code lies above the screens' and opens over its screen).
    plan.clear_work_area = true;
    plan.first_code = last;
  }
  return plan;
}

// A screen that stood on the path the step began with is shown from its sheet; otherwise its
// sheet is rebuilt first.
void DrawCode(Program& program, int code, const MenuPath& entered_path) {
  if (IsMenuCode(code)) {
    DrawMenu(UiOf(program), program.menus, code);
  } else if (code::IsScreen(code)) {
    if (!entered_path.Contains(code)) BuildSheet(ScreensOf(program), code);
    ShowScreen(ScreensOf(program), code);
  }
}

void Redraw(Program& program, const MenuPath& entered_path) {
  const MenuPath& path = program.menus.path;
  const RedrawPlan plan = PlanRedraw(entered_path, path);
  TextScreen& screen = program.screen;
  screen.SetColours(7, 0);
  if (plan.clear_work_area) ClearArea(screen, 1, 1, screen.Rows() - 1, screen.Columns());
  for (std::size_t i = plan.first_code; i < path.Depth(); ++i) DrawCode(program, path.CodeAt(i), entered_path);
  screen.SetColours(7, 0);
}

// After the screen changed its size (and was cleared): everything the path shows, from the
// first code, without rebuilding a sheet; an error on show comes back on the new bottom row.
void RedrawResizedScreen(Program& program) {
  const MenuPath path = program.menus.path;
  for (int code : path.Codes()) DrawCode(program, code, path);
  program.screen.SetColours(7, 0);
  ErrorState& errors = program.errors;
  if (errors.message_pending > 0 && errors.error_status <= 0) ReportError(UiOf(program), errors.message_pending);
}

void RunStep(Program& program) {
  if (FollowTerminalSize(program.platform.console, program.screen)) RedrawResizedScreen(program);
  bool step_done = false;
  MenuPath entered_path = program.menus.path;
  while (!step_done) {
    ShowFileName(UiOf(program));
    step_done = Step(program, entered_path);
  }
  Redraw(program, entered_path);
}
}  // namespace

void Dispatch(Program& program) {
  try {
    RunStep(program);
  } catch (const QuitRequest&) {
    // Back only when the changes cannot be kept: the screen under the menus then shows why.
    const MenuPath entered_path = program.menus.path;
    Quit(program);
    CutToFirstCode(program.menus.path);
    Redraw(program, entered_path);
  } catch (const StopRequest& stop) {
    // A signal that would end the program (SIGTERM, SIGHUP, SIGINT, SIGXCPU ...): it ends as
    // the signal ends it, its changes kept first.
    throw ProgramExit{128 + stop.signal, stop.signal, KeepUnsavedChanges(program)};
  } catch (const TerminalClosed&) {
    // The terminal went away (a dropped connection): nobody is left to ask, so keep the
    // changes; a hang-up signal that came with it ends the program as it would have.
    const int signal = program.platform.console.StopSignal();
    throw ProgramExit{signal != 0 ? 128 + signal : 1, signal, KeepUnsavedChanges(program)};
  }
}

}  // namespace zt

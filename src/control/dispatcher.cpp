#include "control/dispatcher.h"

#include <cstddef>
#include <string>

#include "clone/clone_file.h"
#include "clone/clone_transfer.h"
#include "control/error_reporting.h"
#include "control/program.h"
#include "control/quit.h"
#include "control/screen_size.h"
#include "files/dos_shell.h"
#include "files/drives.h"
#include "files/file_selector.h"
#include "files/print_sheet.h"
#include "menus/boxes.h"
#include "menus/menus.h"
#include "radio/image_check.h"
#include "screens/screen_access.h"

namespace zt {

namespace {
constexpr int kLoad = 11;
constexpr int kSave = 12;
constexpr int kDos = 13;
constexpr int kQuit = 14;
constexpr int kSend = 31;
constexpr int kReceive = 32;
constexpr int kPortMenu = 33;
constexpr int kPrintCurrent = 41;
constexpr int kFirstScreen = 61;
constexpr const char* kCommonScreen = "61";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A path is a non-empty run of two-digit codes.
bool WellFormed(const std::string& path) {
  if (path.empty() || path.size() % 2 != 0) return false;
  for (char c : path) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::string LastTwo(const std::string& path) { return path.size() >= 2 ? path.substr(path.size() - 2) : path; }

int CodeValue(const std::string& code) {
  if (code.size() != 2 || !IsDigit(code[0]) || !IsDigit(code[1])) return -1;
  return (code[0] - '0') * 10 + (code[1] - '0');
}

// Back to the form editor underneath: the path's first code when it is a screen, else Common.
// (A path that names nothing known would otherwise complete every step at once, for ever.)
void CutToFirstCode(std::string& path) {
  const std::string first = path.size() >= 2 ? path.substr(0, 2) : "";
  path = IsScreenCode(CodeValue(first)) ? first : kCommonScreen;
}

// Runs the image check for its repairs while keeping the error of the action that came
// before it; true when the check changed the memory.
bool RepairImage(Program& program, int& result) {
  const Bytes before = program.image.Raw();
  const int kept = GetErrorStatus(program);
  result = CheckImage(program);
  SetErrorStatus(program, kept);
  return program.image.Raw() != before;
}

void Load(Program& program, std::string& entered_path) {
  Settings& settings = program.settings;
  std::string spec = std::string(1, CurrentDrive(program)) + ":*.RMX";
  if (FileSelector(program, spec) == 0 &&
      LoadCloneFile(program, spec, settings.model_code, settings.model_revision) == 0) {
    settings.current_file_name = spec;
    int result = 0;
    RepairImage(program, result);
  }
  CutToFirstCode(settings.menu_path);
  entered_path.clear();  // the sheet is rebuilt, loaded or not
}

void Save(Program& program, std::string& entered_path) {
  Settings& settings = program.settings;
  std::string spec = settings.current_file_name;
  if (FileSelector(program, spec) == 0 &&
      SaveCloneFile(program, spec, settings.model_code, settings.model_revision) == 0) {
    settings.current_file_name = spec;
    int result = 0;
    // Repairs made by the check must show on the screen, not only in the memory.
    if (RepairImage(program, result)) entered_path.clear();
  }
  CutToFirstCode(settings.menu_path);
}

void SendToRadio(Program& program, std::string& entered_path) {
  Settings& settings = program.settings;
  int result = 0;
  if (RepairImage(program, result)) entered_path.clear();
  SetErrorStatus(program, result);
  if (GetErrorStatus(program) == 0) {
    CloneTransfer(program, kCloneWrite, settings.model_code, settings.model_revision, settings.baud_rate,
                  settings.com_port);
  }
  CutToFirstCode(settings.menu_path);
}

void ReadFromRadio(Program& program, std::string& entered_path) {
  Settings& settings = program.settings;
  CloneTransfer(program, kCloneRead, settings.model_code, settings.model_revision, settings.baud_rate,
                settings.com_port);
  int result = 0;
  RepairImage(program, result);
  CutToFirstCode(settings.menu_path);
  entered_path.clear();
}

void PrintCurrent(Program& program) {
  PrintSheet(program);
  std::string& path = program.settings.menu_path;
  path.resize(path.size() - 2);
}

// One pass of the dispatcher's loop on the path's last code; true when the step is complete.
bool Step(Program& program, std::string& entered_path) {
  std::string& path = program.settings.menu_path;
  const int code = WellFormed(path) ? CodeValue(LastTwo(path)) : -1;
  if (IsMenuCode(code)) {
    const bool done = RunMenu(program, code);
    if (code == kPortMenu) {
      const int port = CurrentItem(program, kPortMenu);
      if (port == 1 || port == 2) program.settings.com_port = port;
    }
    return done;
  }
  // Nothing but a menu may leave tokens pending: the next key wait must start afresh.
  program.menus.action_queue.clear();
  switch (code) {
    case kLoad:
      Load(program, entered_path);
      return true;
    case kSave:
      Save(program, entered_path);
      return true;
    case kDos:
      DosShell(program);
      CutToFirstCode(path);
      return true;
    case kQuit:
      Quit(program);
    case kSend:
      SendToRadio(program, entered_path);
      return true;
    case kReceive:
      ReadFromRadio(program, entered_path);
      return true;
    case kPrintCurrent:
      PrintCurrent(program);
      return true;
    default:
      break;
  }
  if (IsScreenCode(code)) {
    EditScreen(program, code);
    return true;
  }
  CutToFirstCode(path);
  return true;
}

// What the redraw after a step paints: the codes of the path from `first_code` (counted from
// 0) to the end, after clearing the work area when `clear_work_area` is set.
struct RedrawPlan {
  std::size_t first_code = 0;
  bool clear_work_area = false;
};

RedrawPlan PlanRedraw(const std::string& entered_path, const std::string& path) {
  RedrawPlan plan;
  const std::size_t codes = path.size() / 2;
  const std::size_t last = codes > 0 ? codes - 1 : 0;
  if (LastTwo(entered_path) == LastTwo(path)) {
    plan.first_code = last;
  } else if (CodeValue(LastTwo(path)) >= kFirstScreen) {
    plan.clear_work_area = true;
    plan.first_code = last;
  } else {
    plan.first_code = 0;
  }
  return plan;
}

// True when the screen code stood on a code boundary of the path the step began with: the
// screen is then shown from its sheet, otherwise its sheet is rebuilt first.
bool ScreenWasOpen(const std::string& entered_path, const std::string& code) {
  for (std::size_t at = entered_path.find(code); at != std::string::npos; at = entered_path.find(code, at + 1)) {
    if (at % 2 == 0) return true;
  }
  return false;
}

void DrawCode(Program& program, const std::string& code, const std::string& entered_path) {
  const int value = CodeValue(code);
  if (IsMenuCode(value)) {
    DrawMenu(program, value);
  } else if (IsScreenCode(value)) {
    if (!ScreenWasOpen(entered_path, code)) BuildSheet(program, value);
    ShowScreen(program, value);
  }
}

void Redraw(Program& program, const std::string& entered_path) {
  const std::string& path = program.settings.menu_path;
  const RedrawPlan plan = PlanRedraw(entered_path, path);
  TextScreen& screen = program.screen;
  screen.SetColours(7, 0);
  if (plan.clear_work_area) ClearArea(program, 1, 1, screen.Rows() - 1, screen.Columns());
  for (std::size_t i = plan.first_code; 2 * i + 1 < path.size(); ++i) {
    DrawCode(program, path.substr(2 * i, 2), entered_path);
  }
  screen.SetColours(7, 0);
}

// After the screen changed its size (and was cleared): everything the path shows, from the
// first code, without rebuilding a sheet; an error on show comes back on the new bottom row.
void RedrawResizedScreen(Program& program) {
  const std::string path = program.settings.menu_path;
  for (std::size_t i = 0; 2 * i + 1 < path.size(); ++i) DrawCode(program, path.substr(2 * i, 2), path);
  program.screen.SetColours(7, 0);
  ErrorState& errors = program.errors;
  if (errors.message_pending > 0 && errors.error_status <= 0) errors.error_status = errors.message_pending;
}
}  // namespace

void Dispatch(Program& program) {
  if (FollowTerminalSize(program)) RedrawResizedScreen(program);
  bool step_done = false;
  std::string entered_path = program.settings.menu_path;
  while (!step_done) {
    ShowFileName(program);
    step_done = Step(program, entered_path);
  }
  Redraw(program, entered_path);
}

}  // namespace zt

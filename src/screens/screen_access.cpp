// TEMPORARY stand-in; the screens subsystem replaces it. Until then a screen shows its empty
// work area and Esc opens the top menu.
#include "screens/screen_access.h"

#include "control/program.h"
#include "control/error_reporting.h"
#include "menus/get_key.h"
#include "platform/console.h"

namespace zt {

bool IsScreenCode(int code) { return code >= 61 && code <= 66; }

void LoadScreenTemplates(Program&) {}

void EditScreen(Program& program, int code) {
  const std::string key = GetKey(program);
  ShowFileName(program);
  if (key == keys::kEsc) program.settings.menu_path = std::to_string(code) + "00";
}

void ShowScreen(Program& program, int) {
  TextScreen& screen = program.screen;
  screen.SetColours(7, 0);
  for (int row = 4; row <= screen.Rows() - 1; ++row) screen.PrintAt(row, 1, std::string(static_cast<std::size_t>(screen.Columns()), ' '));
}

void BuildSheet(Program& program, int code) { ShowScreen(program, code); }

}  // namespace zt

#include "screens/screen_access.h"

#include "core/program.h"
#include "core/screen_templates.h"
#include "data/screen_templates.h"
#include "screens/form_editor.h"
#include "screens/screen_painting.h"
#include "screens/sheet.h"

namespace zt {
namespace {

// The sheet holds the screen built last; a screen shown or edited without one is built first.
Screen* ScreenWithSheet(Program& program, int code) {
  Screen* screen = FindScreen(program, code);
  if (screen != nullptr && program.screens.sheet_code != code) BuildSheet(program, *screen);
  return screen;
}

}  // namespace

void LoadScreenTemplates(Program& program) {
  auto& screens = program.screens.screens;
  screens.clear();
  for (const auto& entry : data::ScreenTemplateTexts()) {
    screens.push_back(LoadScreen(entry.code, entry.items, program.settings.colour_display));
  }
  program.screens.sheet_code = 0;
}

Screen* FindScreen(Program& program, int code) {
  // Start-up parses the templates; a program that skipped it must still never spin on a
  // screen it cannot find.
  if (program.screens.screens.empty()) LoadScreenTemplates(program);
  for (Screen& screen : program.screens.screens) {
    if (screen.code == code) return &screen;
  }
  return nullptr;
}

void EditScreen(Program& program, int code) {
  if (Screen* screen = ScreenWithSheet(program, code)) EditScreen(program, *screen);
}

void ShowScreen(Program& program, int code) {
  Screen* screen = FindScreen(program, code);
  if (screen == nullptr) return;
  if (program.screens.sheet_code != code) {
    BuildSheet(program, *screen);  // paints the form when it is done
    return;
  }
  ShowScreen(program, screen->form);
}

void BuildSheet(Program& program, int code) {
  if (Screen* screen = FindScreen(program, code)) BuildSheet(program, *screen);
}

}  // namespace zt

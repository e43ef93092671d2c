#include "screens/screen_access.h"

#include "core/screen_templates.h"
#include "data/screen_templates.h"
#include "screens/form_editor.h"
#include "screens/screen_context.h"
#include "screens/screen_painting.h"
#include "screens/sheet.h"

namespace zt {
namespace {

// The sheet holds the screen built last; a screen shown or edited without one is built first.
Screen* ScreenWithSheet(const ScreenContext& context, int code) {
  Screen* screen = FindScreen(context, code);
  if (screen != nullptr && context.screens.sheet_code != code) BuildSheet(context, *screen);
  return screen;
}

}  // namespace

void LoadScreenTemplates(const ScreenContext& context) {
  auto& screens = context.screens.screens;
  screens.clear();
  for (const auto& entry : data::ScreenTemplateTexts()) {
    screens.push_back(LoadScreen(entry.code, entry.items, context.settings.colour_display));
  }
  context.screens.sheet_code = 0;
}

Screen* FindScreen(const ScreenContext& context, int code) {
  // Start-up parses the templates; a program that skipped it must still never spin on a
  // screen it cannot find.
  if (context.screens.screens.empty()) LoadScreenTemplates(context);
  for (Screen& screen : context.screens.screens) {
    if (screen.code == code) return &screen;
  }
  return nullptr;
}

void EditScreen(const ScreenContext& context, int code) {
  if (Screen* screen = ScreenWithSheet(context, code)) EditScreen(context, *screen);
}

void ShowScreen(const ScreenContext& context, int code) {
  Screen* screen = FindScreen(context, code);
  if (screen == nullptr) return;
  if (context.screens.sheet_code != code) {
    BuildSheet(context, *screen);  // paints the form when it is done
    return;
  }
  ShowScreen(context, screen->form);
}

void BuildSheet(const ScreenContext& context, int code) {
  if (Screen* screen = FindScreen(context, code)) BuildSheet(context, *screen);
}

}  // namespace zt

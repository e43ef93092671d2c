// What the screens work with: the UI, the memory image and the range and mode tables derived
// from it, the screens' own state, the widgets' highlight, the edit history, the settings the
// fields follow and change, and the printer a sheet is printed on, and the menu path that leaving a form sets. It
// refers to state its owners keep; it holds none. The application builds it from its context.
#pragma once

#include "core/edit_history.h"
#include "core/error_state.h"
#include "core/memory_image.h"
#include "core/menu_path.h"
#include "core/settings.h"
#include "core/text_screen.h"
#include "platform/printer.h"
#include "radio/radio_state.h"
#include "screens/screen_state.h"
#include "widgets/ui.h"
#include "widgets/widget_state.h"

namespace zt {

struct ScreenContext {
  Ui ui;
  TextScreen& screen;
  Settings& settings;
  ErrorState& errors;
  MemoryImage& image;
  RadioState& radio;
  ScreenState& screens;
  WidgetState& widgets;
  EditHistory& history;
  Printer& printer;
  MenuPath& menu_path;  // where Esc from a screen's form leads: its top menu
};

}  // namespace zt

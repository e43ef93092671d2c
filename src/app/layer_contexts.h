// The contexts the application hands the files, the screens and the radio model, built from its
// program.
#pragma once

#include "app/program.h"
#include "files/files_context.h"
#include "radio/radio_memory.h"
#include "screens/screen_context.h"
#include "widgets/ui.h"

namespace zt {

inline FilesContext FilesOf(Program& program) {
  return {UiOf(program), program.files, program.widgets.highlight, program.settings, program.platform};
}

inline ScreenContext ScreensOf(Program& program) {
  return {UiOf(program),     program.screen,  program.settings, program.errors,  program.image,
          program.radio,     program.screens, program.widgets,  program.history, program.platform.printer,
          program.menus.path};
}

// The radio model on the program's memory image, tables and settings.
inline RadioMemory RadioOf(Program& program) {
  return RadioMemory{program.image, program.radio, program.settings.general_coverage, program.settings.printable_chars};
}

}  // namespace zt

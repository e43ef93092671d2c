// What the file selector, the directory list and the Dos command work with: the UI, the files'
// own state, the highlight the list moves, the settings the Dos command keeps the shell's drive
// and directory in, and the platform whose shell and environment it uses. It refers to state
// its owners keep; it holds none.
#pragma once

#include "widgets/ui.h"

namespace zt {

struct FilesState;
struct ScreenSpan;
struct Settings;
struct Platform;

struct FilesContext {
  Ui ui;
  FilesState& files;
  ScreenSpan& highlight;
  Settings& settings;
  Platform& platform;
};

}  // namespace zt

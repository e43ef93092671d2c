// The one program object of the editor: what all layers share (the memory image and its map,
// the text screen, the settings, the error state, the edit history) and the state each layer
// owns (widgets, menus, screens, files, the radio tables), with the platform it runs on. The
// application builds each layer's context from it. Tests build a fresh one on a TestPlatform.
#pragma once

#include <optional>

#include "core/edit_history.h"
#include "core/error_state.h"
#include "core/memory_image.h"
#include "core/settings.h"
#include "core/text_screen.h"
#include "files/files_state.h"
#include "menus/menu_state.h"
#include "radio/radio_state.h"
#include "screens/screen_state.h"
#include "widgets/widget_state.h"

namespace zt {

struct Platform;  // the operating system's services (platform/platform.h)

struct Program {
  explicit Program(Platform& platform_in) : platform(platform_in) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  TextScreen screen;
  Settings settings;
  ErrorState errors;
  MemoryMap map;
  MemoryImage image;
  WidgetState widgets;
  MenuState menus;
  RadioState radio;
  ScreenState screens;
  FilesState files;
  EditHistory history;
  // The memory as it was when Quit stayed because its changes could not be kept: Quit again
  // on the same memory leaves.
  std::optional<Bytes> quit_refused_on;
};

}  // namespace zt

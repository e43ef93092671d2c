// The one program object: every program-wide setting and table, composed of the subsystems'
// own state, with the platform it runs on. Tests build a fresh one on a TestPlatform.
#pragma once

#include <optional>

#include "core/edit_history.h"
#include "core/error_state.h"
#include "core/files_state.h"
#include "core/memory_image.h"
#include "core/menu_state.h"
#include "core/radio_state.h"
#include "core/screen_state.h"
#include "core/settings.h"
#include "core/text_screen.h"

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

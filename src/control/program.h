// The one program object: every program-wide setting and table, composed of the subsystems'
// own state, with the platform it runs on. Tests build a fresh one on a TestPlatform.
#pragma once

#include "clone/memory_image.h"
#include "control/error_state.h"
#include "control/settings.h"
#include "files/files_state.h"
#include "menus/menu_state.h"
#include "platform/platform.h"
#include "platform/text_screen.h"
#include "radio/radio_state.h"
#include "screens/screen_state.h"

namespace zt {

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
};

}  // namespace zt

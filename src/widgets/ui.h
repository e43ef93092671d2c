// The UI context the widgets work in: the text screen they draw on, the console they read keys
// from, the settings they follow (the colour display, the frame style, the current file name),
// the message line's error state, the menu path (the Esc hint under the top menu) and the
// typing mode every line editor shares. It refers to state its owners keep; it holds none.
#pragma once

#include "platform/platform.h"  // the console of a program's platform

namespace zt {

class TextScreen;
class MenuPath;
struct Settings;
struct ErrorState;

struct Ui {
  TextScreen& screen;
  Console& console;
  const Settings& settings;
  ErrorState& errors;
  const MenuPath& menu_path;
  bool& overwrite_mode;  // overwrite (true) or insert, toggled by Ins
};

// The UI context of the object that owns those parts (the program): its screen, its platform's
// console, its settings, errors and menu path, and the widgets' typing mode.
template <typename Owner>
Ui UiOf(Owner& owner) {
  return {owner.screen, owner.platform.console, owner.settings,
          owner.errors, owner.menus.path,       owner.widgets.overwrite_mode};
}

}  // namespace zt

// The UI context the widgets work in: the text screen they draw on, the console they read keys
// from, the settings they follow (the colour display, the frame style, the current file name),
// the message line's error state, the menu path (the Esc hint under the top menu), the
// typing mode every line editor shares, and the memory with its edit history (whether row 1
// says "[modified]"). It refers to state its owners keep; it holds none.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"  // the console of a program's platform

namespace zt {

class TextScreen;
class MenuPath;
class MemoryImage;
struct Settings;
struct ErrorState;
struct EditHistory;

struct Ui {
  TextScreen& screen;
  Console& console;
  const Settings& settings;
  ErrorState& errors;
  const MenuPath& menu_path;
  bool& overwrite_mode;  // overwrite (true) or insert, toggled by Ins
  const MemoryImage& image;
  const EditHistory& history;
  // Keys read ahead and handed back (a paste that turned out to be no list of channels): the
  // key read gives them out again, in order, before it reads the console.
  std::vector<Key>* replayed_keys = nullptr;
};

// The UI context of the object that owns those parts (the program): its screen, its platform's
// console, its settings, errors and menu path, the widgets' typing mode, its memory and edit
// history.
template <typename Owner>
Ui UiOf(Owner& owner) {
  return {owner.screen, owner.platform.console, owner.settings,
          owner.errors, owner.menus.path,       owner.widgets.overwrite_mode,
          owner.image,  owner.history,          &owner.widgets.replayed_keys};
}

}  // namespace zt

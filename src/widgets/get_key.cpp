#include "widgets/get_key.h"

#include "core/error_state.h"
#include "core/program_exit.h"
#include "core/text_screen.h"
#include "platform/console.h"
#include "platform/screen_size.h"
#include "widgets/message_line.h"
#include "widgets/modified_mark.h"
#include "widgets/notice.h"
#include "widgets/ui.h"

namespace zt {

Key GetKey(const Ui& ui) {
  Console& console = ui.console;
  Key key;
  if (ui.replayed_keys != nullptr && !ui.replayed_keys->empty()) {
    key = ui.replayed_keys->front();
    ui.replayed_keys->erase(ui.replayed_keys->begin());
  }
  while (key.IsNone()) {
    UpdateModifiedMark(ui);
    console.Present(ui.screen);
    key = console.ReadKey(-1);
    // No key: the terminal was resized. Within 80 x 25 the renderer shows what fits; a new
    // size of the screen itself goes back to the reader as an event of its own.
    if (key.IsNone() && ScreenSizeChanged(console, ui.screen)) return keys::kResize;
  }
  if (key == keys::kCtrlC) throw QuitRequest{};
  if (key == keys::kStop) throw StopRequest{console.StopSignal()};
  ClearNotice(ui);                // a success said on row 1 lasts until this key
  if (!ui.errors.said.empty()) {  // and so does what an operation did, in the message line
    ui.errors.said.clear();
    ShowFileName(ui);
  }
  if (ui.errors.message_pending != 0) {
    ShowFileName(ui);
    ui.errors.message_pending = 0;
    ui.errors.reason.clear();
  }
  return key;
}

Key GetTypedKey(const Ui& ui) {
  for (;;) {
    const Key key = GetKey(ui);
    if (!ui.console.LastKeyPasted()) return key;
    ui.console.DropPaste();
  }
}

}  // namespace zt

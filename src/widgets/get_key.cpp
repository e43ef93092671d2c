#include "widgets/get_key.h"

#include "core/program.h"
#include "core/program_exit.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/screen_size.h"
#include "widgets/message_line.h"
#include "widgets/notice.h"

namespace zt {

std::string GetKey(Program& program) {
  Console& console = program.platform.console;
  std::string key;
  while (key.empty()) {
    console.Present(program.screen);
    key = console.ReadKey(-1);
    // No key: the terminal was resized. Within 80 x 25 the renderer shows what fits; a new
    // size of the screen itself goes back to the reader, as a key without a meaning.
    if (key.empty() && ScreenSizeChanged(console, program.screen)) return keys::kScreenResized;
  }
  if (key == keys::kCtrlC) throw QuitRequest{};
  if (key == keys::kStopSignal) throw StopRequest{console.StopSignal()};
  ClearNotice(program);  // a success said on row 1 lasts until this key
  if (program.errors.message_pending != 0) {
    ShowFileName(program);
    program.errors.message_pending = 0;
    program.errors.reason.clear();
  }
  return key;
}

std::string GetTypedKey(Program& program) {
  for (;;) {
    std::string key = GetKey(program);
    if (!program.platform.console.LastKeyPasted()) return key;
    program.platform.console.DropPaste();
  }
}

}  // namespace zt

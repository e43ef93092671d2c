#include "menus/get_key.h"

#include "control/error_reporting.h"
#include "control/program.h"
#include "control/quit.h"
#include "control/screen_size.h"

namespace zt {

std::string GetKey(Program& program) {
  Console& console = program.platform.console;
  console.DiscardTypeAhead();
  std::string key;
  while (key.empty()) {
    console.Present(program.screen);
    key = console.ReadKey(-1);
    // No key: the terminal was resized. Within 80 x 25 the renderer shows what fits; a new
    // size of the screen itself goes back to the reader, as a key without a meaning.
    if (key.empty() && ScreenSizeChanged(program)) return keys::kScreenResized;
  }
  if (key == std::string(1, '\x03')) Quit(program);
  if (program.errors.message_pending != 0) {
    ShowFileName(program);
    program.errors.message_pending = 0;
  }
  return key;
}

}  // namespace zt

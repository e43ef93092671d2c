#include "menus/get_key.h"

#include "control/error_reporting.h"
#include "control/program.h"
#include "control/quit.h"

namespace zt {

std::string GetKey(Program& program) {
  Console& console = program.platform.console;
  console.DiscardTypeAhead();
  std::string key;
  while (key.empty()) {
    console.Present(program.screen);
    key = console.ReadKey(-1);
  }
  if (key == std::string(1, '\x03')) Quit(program);
  if (program.errors.message_pending != 0) {
    ShowFileName(program);
    program.errors.message_pending = 0;
  }
  return key;
}

}  // namespace zt

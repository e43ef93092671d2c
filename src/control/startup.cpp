// TEMPORARY stand-in; replaced by start-up.
#include "control/startup.h"

#include "control/dispatcher.h"
#include "control/error_reporting.h"
#include "control/program.h"
#include "control/program_exit.h"

namespace zt {

int RunProgram(Platform& platform, const std::vector<std::string>&) {
  Program program(platform);
  LoadErrorMessageTable(program);
  try {
    for (;;) Dispatch(program);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace zt

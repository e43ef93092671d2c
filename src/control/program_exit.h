// Ending the program: thrown by Quit, Ctrl-C and the start-up stops, caught in main (and by tests).
#pragma once

namespace zt {

struct ProgramExit {
  int code = 0;
};

}  // namespace zt

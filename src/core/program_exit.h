// Ending the program. A ProgramExit unwinds to main (or to a test) with the exit status; a
// QuitRequest, raised where a key read sees Ctrl-C, unwinds to the main loop, which then
// quits the orderly way as File > Quit does.
#pragma once

#include <string>

namespace zt {

struct ProgramExit {
  int code = 0;
  int signal = 0;      // the program ends as this signal ends it (0: with `code`)
  std::string notice;  // one line for standard error once the terminal is given back
};

struct QuitRequest {};

// A signal that would end the program (SIGTERM, SIGHUP ...), seen by a key read: the main loop
// keeps unsaved changes, then the program ends as the signal would have ended it.
struct StopRequest {
  int signal = 0;
};

}  // namespace zt

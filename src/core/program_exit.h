// Ending the program. A ProgramExit unwinds to main (or to a test) with the exit status; a
// QuitRequest, raised where a key read sees Ctrl-C, unwinds to the main loop, which then
// quits the orderly way as File > Quit does.
#pragma once

namespace zt {

struct ProgramExit {
  int code = 0;
};

struct QuitRequest {};

}  // namespace zt

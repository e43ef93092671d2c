// The main loop: one call runs one completed step of whatever the menu path names, then
// redraws. Ctrl-C at a key prompt inside the step quits here, the orderly way; a signal that
// asks the program to end ends it here, its unsaved changes kept first.
#pragma once

namespace zt {

struct Program;

void Dispatch(Program& program);

}  // namespace zt

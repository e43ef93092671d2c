// The main loop: one call runs one completed step of whatever the menu path names, then redraws.
#pragma once

namespace zt {

struct Program;

void Dispatch(Program& program);

}  // namespace zt

// The Dos command: the user's command interpreter, and back.
#pragma once

namespace zt {

struct Program;

void DosShell(Program& program);

}  // namespace zt

// The Dos command: the user's command interpreter, and back.
#pragma once

namespace zt {

struct Program;

// Starts the interpreter (COMSPEC, else SHELL, else /bin/sh) where the previous one ended,
// takes the terminal back afterwards, returns to the program's own directory and measures the
// screen again; the caller redraws everything. Only a failure to start the interpreter is left
// in the error status.
void DosShell(Program& program);

}  // namespace zt

// The user's command interpreter, started with the terminal handed over to it.
#pragma once

#include "platform/platform.h"

namespace zt {

// Runs the interpreter as a foreground job of its own on the terminal (the caller suspends and
// resumes the console around it) and waits until it ends. Afterwards the process's current
// directory is the one the interpreter ended in, so the next shell can start there: it is
// read at the interpreter's exit (the interpreter is traced for its exit event only), or,
// where tracing is not allowed, sampled while it runs.
class SystemShell final : public CommandShell {
 public:
  // `program` empty: COMSPEC, else SHELL, else /bin/sh. Started without a command line.
  err::ErrorCode Run(const std::string& program, const std::string& directory) override;
};

}  // namespace zt

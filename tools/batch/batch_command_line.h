// The command line of zt5307-batch: its commands and options read, the command run.
#pragma once

#include <functional>
#include <ostream>

#include "batch/invocation.h"

namespace zt::batch {

// Reads the arguments and runs the command they name, with usage errors, --help and --version
// on `messages` and `results`; returns the exit status. `make_invocation` gives what the command runs
// with, asked for only once the command line is read.
int RunBatchCommandLine(int argc, const char* const* argv, std::ostream& results, std::ostream& messages,
                        const std::function<Invocation&()>& make_invocation);

}  // namespace zt::batch

// zt5307-batch: checks, lists, compares and converts clone files of the TV-H385VS and clones
// the radio, from the command line and from scripts.
#include <unistd.h>

#include <iostream>
#include <optional>

#include "batch_command_line.h"
#include "batch_platform.h"
#include "platform/program_signals.h"

int main(int argc, char** argv) {
  using namespace zt::batch;
  std::ios::sync_with_stdio(false);
  zt::RemoveTemporaryFilesOnSignals();
  std::optional<BatchPlatform> batch_platform;
  std::optional<Invocation> invocation;
  return RunBatchCommandLine(argc, argv, std::cout, std::cerr, [&]() -> Invocation& {
    batch_platform.emplace(argv[0]);
    invocation.emplace(batch_platform->platform(), std::cout, std::cerr);
    invocation->err_is_terminal = isatty(STDERR_FILENO) == 1;
    invocation->interrupts = &batch_platform->console();
    return *invocation;
  });
}

// Signals in the programs without the full-screen terminal (zt5307-batch, the simulator): a
// signal that ends the program or a crash removes the temporary files first, and SIGXFSZ is
// ignored so that a write beyond the file size limit fails with its error.
#pragma once

namespace zt {

// Installs the handlers; a handler installed later (a caught Ctrl-C) takes over its signal.
void RemoveTemporaryFilesOnSignals();

// Ends the program as the signal ends it (status 128 + sig to a shell), without a core file:
// everything was tidied up before. Falls back to _exit(128 + sig).
[[noreturn]] void EndBySignal(int sig);

}  // namespace zt

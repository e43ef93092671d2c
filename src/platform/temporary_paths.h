// The temporary files that exist at this moment (those of AtomicFile), so that a signal that
// ends the program can remove them: a fixed table a signal handler may read.
#pragma once

#include <string>

namespace zt::temporary_paths {

// Notes a temporary file; the ticket for Forget, or -1 when the table is full or the path too
// long (the file is then only not removed by a signal).
int Remember(const std::string& path);
// The file is gone or has its final name.
void Forget(int ticket);
// Removes every file noted. Safe inside a signal handler.
void RemoveAll();

}  // namespace zt::temporary_paths

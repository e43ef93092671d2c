// The Dos command: the user's command interpreter, and back.
#pragma once

#include "core/error_numbers.h"
#include "files/files_context.h"

namespace zt {

// Starts the interpreter (COMSPEC, else SHELL, else /bin/sh) where the previous one ended,
// takes the terminal back afterwards, returns to the program's own directory and measures the
// screen again; the caller redraws everything. Returns a failure to start the interpreter, the
// only one the user is shown.
err::ErrorCode DosShell(const FilesContext& context);

}  // namespace zt

// TEMPORARY stand-in; the files subsystem replaces it.
#include "files/dos_shell.h"

namespace zt {

void DosShell(Program&) {}

}  // namespace zt

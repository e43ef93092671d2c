// TEMPORARY stand-in; replaced by the real command interpreter.
#include "platform/system_shell.h"

namespace zt {

int SystemShell::Run(const std::string&, const std::string&) { return 68; }

}  // namespace zt

// TEMPORARY stand-in; replaced by the clone protocol.
#include "clone/clone_transfer.h"

#include "control/error_reporting.h"

namespace zt {

int CloneTransfer(Program& program, int, const std::string&, const std::string&, int, int) {
  SetErrorStatus(program, 77);
  return 77;
}

}  // namespace zt

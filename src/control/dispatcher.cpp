// TEMPORARY stand-in; replaced by the dispatcher.
#include "control/dispatcher.h"

#include "control/error_reporting.h"
#include "control/program.h"
#include "menus/get_key.h"

namespace zt {

void Dispatch(Program& program) {
  ShowFileName(program);
  GetKey(program);
}

}  // namespace zt

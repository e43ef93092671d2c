// Prints the sheet of the current screen.
#pragma once

namespace zt {

struct Program;

// 0 or the error number of the failed printer operation (also left in the error status).
int PrintSheet(Program& program);

}  // namespace zt

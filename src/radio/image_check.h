// The check and repair of the memory image; rebuilds the derived tables.
#pragma once

namespace zt {

struct Program;

// 0, or the first error number 80 to 83.
int CheckImage(Program& program);

}  // namespace zt

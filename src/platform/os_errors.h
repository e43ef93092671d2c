// The one table that turns operating-system errors (errno values) into the program's error numbers.
#pragma once

namespace zt {

int ErrorNumberFromErrno(int errno_value);

}  // namespace zt

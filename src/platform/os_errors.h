// The one table that turns operating-system errors (errno values) into the program's error numbers.
#pragma once

#include "core/error_numbers.h"

namespace zt {

err::ErrorCode ErrorNumberFromErrno(int errno_value);

}  // namespace zt

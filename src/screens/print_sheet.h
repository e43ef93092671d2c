// Prints the sheet of the current screen.
#pragma once

#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "platform/printer.h"

namespace zt {

// The sheet's lines in ASCII and an empty line, as one job; kNone or the error of the failed
// printer operation, for the caller to show.
err::ErrorCode PrintSheet(const std::vector<std::string>& sheet, Printer& printer);

}  // namespace zt

// The printer, written as text lines.
#pragma once

#include <string>

#include "core/error_numbers.h"

namespace zt {

class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a print job; kNone or the error.
  virtual err::ErrorCode Begin() = 0;
  // Prints one line followed by CR LF; kNone or the error.
  virtual err::ErrorCode PrintLine(const std::string& line) = 0;
  // Ends the job (the spooler takes it now); kNone or the error.
  virtual err::ErrorCode End() = 0;
};

}  // namespace zt

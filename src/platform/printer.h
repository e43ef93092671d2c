// The printer, written as text lines.
#pragma once

#include <string>

namespace zt {

class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a print job; 0 or an error number.
  virtual int Begin() = 0;
  // Prints one line followed by CR LF; 0 or an error number.
  virtual int PrintLine(const std::string& line) = 0;
  // Ends the job (the spooler takes it now); 0 or an error number.
  virtual int End() = 0;
};

}  // namespace zt

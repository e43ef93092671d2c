// Runs the user's command interpreter with the terminal handed over to it.
#pragma once

#include <string>

#include "core/error_numbers.h"

namespace zt {

class CommandShell {
 public:
  virtual ~CommandShell() = default;
  // Starts `program` interactively in `directory` and waits for it to end; kNone or the error.
  virtual err::ErrorCode Run(const std::string& program, const std::string& directory) = 0;
};

}  // namespace zt

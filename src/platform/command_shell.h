// Runs the user's command interpreter with the terminal handed over to it.
#pragma once

#include <string>

namespace zt {

class CommandShell {
 public:
  virtual ~CommandShell() = default;
  // Starts `program` interactively in `directory` and waits for it to end; 0 or an error number.
  virtual int Run(const std::string& program, const std::string& directory) = 0;
};

}  // namespace zt

// Everything the program needs from the operating system, injected as one bundle.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/serial_port.h"

namespace zt {

struct Platform {
  Console& console;
  Clock& clock;
  SerialPorts& serial;
  Printer& printer;
  CommandShell& shell;
  // The process environment and the running program's own path.
  std::map<std::string, std::string> environment;
  std::string program_path;
  // Folder searched for the default image when it is not beside the program.
  std::string data_directory;
  // The DOS version whose services the platform stands for (the program needs 3.0 or later).
  int dos_major = 6;
  int dos_minor = 22;

  std::optional<std::string> Env(const std::string& name) const {
    auto it = environment.find(name);
    if (it == environment.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace zt

// The platform of the running editor: its terminal, clock, serial ports, printer and shell,
// its environment, its own path and the folder of its installed data.
#pragma once

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/posix_serial.h"
#include "platform/system_printer.h"
#include "platform/system_shell.h"
#include "terminal/terminal_console.h"

namespace zt {

class RealPlatform {
 public:
  // `argv0` is the path the program was started by, used when the kernel cannot name the
  // running executable.
  explicit RealPlatform(const char* argv0);
  RealPlatform(const RealPlatform&) = delete;
  RealPlatform& operator=(const RealPlatform&) = delete;

  Platform& platform() { return platform_; }
  TerminalConsole& console() { return console_; }

 private:
  SystemClock clock_;
  TerminalConsole console_;
  PosixSerialPorts serial_;
  SystemPrinter printer_;
  SystemShell shell_;
  Platform platform_;
};

// The terminal settings that the environment asks for: NO_COLOR, the locale's character set.
TerminalOptions TerminalOptionsFromEnvironment(const std::map<std::string, std::string>& environment);

}  // namespace zt

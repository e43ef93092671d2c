// The platform of the running process: its terminal, clock, serial ports, printer and shell,
// its environment, its own path and the folder of its installed data.
#pragma once

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/posix_serial.h"
#include "platform/system_printer.h"
#include "platform/system_shell.h"
#include "platform/terminal_console.h"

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

// The process environment as a map (a later duplicate of a name replaces an earlier one).
std::map<std::string, std::string> ProcessEnvironment();
// The full path of the running program.
std::string RunningProgramPath(const char* argv0);
// The folder of the installed data: <prefix>/share/zt5307 beside the <prefix>/bin the program
// runs from, so an installation moved elsewhere still finds it; else the configured one.
std::string InstalledDataDirectory(const std::string& program_path);
// The terminal settings that the environment asks for: NO_COLOR, the locale's character set.
TerminalOptions TerminalOptionsFromEnvironment(const std::map<std::string, std::string>& environment);

}  // namespace zt

// The platform of zt5307-batch: the real clock, serial ports, environment and program path,
// the interrupt console, and no printer or shell (the program prints nothing and starts
// nothing).
#pragma once

#include "interrupt_console.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/platform.h"
#include "platform/posix_serial.h"
#include "platform/printer.h"

namespace zt::batch {

class BatchPlatform {
 public:
  explicit BatchPlatform(const char* argv0);
  BatchPlatform(const BatchPlatform&) = delete;
  BatchPlatform& operator=(const BatchPlatform&) = delete;

  Platform& platform() { return platform_; }
  InterruptConsole& console() { return console_; }

 private:
  class NoPrinter final : public Printer {
   public:
    err::ErrorCode Begin() override;
    err::ErrorCode PrintLine(const std::string&) override;
    err::ErrorCode End() override;
  };
  class NoShell final : public CommandShell {
   public:
    err::ErrorCode Run(const std::string&, const std::string&) override;
  };

  SystemClock clock_;
  InterruptConsole console_;
  PosixSerialPorts serial_;
  NoPrinter printer_;
  NoShell shell_;
  Platform platform_;
};

}  // namespace zt::batch

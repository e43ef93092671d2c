// The real printer: the file or device named by ZT5307_PRINTER (appended to), else the
// system's default printer through the lp command, started without a shell with the printed
// text on its standard input.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace zt {

class SystemPrinter final : public Printer {
 public:
  // Chooses the target from the environment variable ZT5307_PRINTER.
  SystemPrinter();
  // `device`: a file or device to append to; empty for the spooler `spooler` (program and
  // arguments). A device that takes no data for `timeout_ms` reports a device timeout.
  SystemPrinter(std::string device, std::vector<std::string> spooler, int timeout_ms = 20'000);
  ~SystemPrinter() override;
  SystemPrinter(const SystemPrinter&) = delete;
  SystemPrinter& operator=(const SystemPrinter&) = delete;

  err::ErrorCode Begin() override;
  err::ErrorCode PrintLine(const std::string& line) override;
  err::ErrorCode End() override;

 private:
  err::ErrorCode BeginDevice();
  err::ErrorCode BeginSpooler();
  err::ErrorCode Write(const std::string& bytes);
  err::ErrorCode WaitForSpooler();
  void ReapStaleSpoolers();

  std::string device_;
  std::vector<std::string> spooler_;
  int timeout_ms_;
  int fd_ = -1;
  bool character_device_ = false;
  int child_ = -1;          // the running spooler's process id
  std::vector<int> stale_;  // spoolers that outlived their job's time-out, reaped later
};

}  // namespace zt

// The signals that ask a helper program to end (SIGINT, SIGTERM, SIGHUP) as a descriptor that
// becomes readable when one arrives, so a program that waits in one place can end cleanly.
// While a StopSignals exists those signals do not end the process by themselves.
#pragma once

namespace zt {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // -1 when the descriptor could not be made.
  int Fd() const { return fd_; }
  // The signal that arrived (taken), or 0 when none is waiting.
  int Take();

 private:
  int fd_ = -1;
  bool blocked_ = false;
};

}  // namespace zt

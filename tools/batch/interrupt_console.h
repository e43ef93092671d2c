// The console of zt5307-batch: it has no screen and reads no keys. Its one key is Ctrl-C
// while a transfer has it caught: the signal handler only writes a byte into a pipe (the
// self-pipe trick), and the key read turns that byte into Esc, or into a refusal. The other
// signals that would end the program (a hang-up, SIGTERM) are held meanwhile: a read stops on
// them, a write goes on to its end, and the program ends by the signal at Release.
#pragma once

#include <signal.h>

#include <functional>
#include <string>

#include "batch/invocation.h"
#include "platform/console.h"

namespace zt::batch {

class InterruptConsole final : public Console, public InterruptControl {
 public:
  InterruptConsole();
  ~InterruptConsole() override;
  InterruptConsole(const InterruptConsole&) = delete;
  InterruptConsole& operator=(const InterruptConsole&) = delete;

  void Catch(std::function<void()> refused) override;
  void Defer() override;
  void Release() override;

  // Esc when Ctrl-C was pressed since the last read and is not refused; "" otherwise.
  Key ReadKey(int timeout_ms) override;
  int InputFd() const override { return read_fd_; }
  // The signal held since Catch, or 0.
  int StopSignal() const override;

  void Present(const TextScreen&) override {}
  void DiscardTypeAhead() override {}
  void MeasureSize(int& columns, int& rows) override {
    columns = 80;
    rows = 25;
  }
  bool HasColours() const override { return false; }
  void PrintLine(const std::string&) override {}
  void Suspend() override {}
  void Resume() override {}

 private:
  // The number of presses waiting in the pipe, taken out of it.
  int TakePresses();

  int read_fd_ = -1;
  int write_fd_ = -1;
  bool caught_ = false;
  bool deferring_ = false;
  std::function<void()> refused_;
  struct sigaction previous_ {};
  struct sigaction previous_held_[NSIG] {};
};

}  // namespace zt::batch

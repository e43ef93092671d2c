#include "interrupt_console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/program_signals.h"
#include "platform/signal_kinds.h"

namespace zt::batch {

namespace {

// What the signal handlers may reach: the pipe's writing end and the first signal held.
std::atomic<int> interrupt_pipe{-1};
std::atomic<int> held_signal{0};

constexpr char kPress = 3;  // a Ctrl-C in the pipe; any other byte only wakes the reader

void Wake(char byte) {
  const int fd = interrupt_pipe.load();
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  }
}

void OnInterrupt(int) {
  const int saved_errno = errno;
  Wake(kPress);
  errno = saved_errno;
}

void OnHeldSignal(int sig) {
  const int saved_errno = errno;
  int none = 0;
  held_signal.compare_exchange_strong(none, sig);
  Wake('s');
  errno = saved_errno;
}

// The signals held during a transfer: every one that would end the program, but Ctrl-C.
bool Held(int sig) { return sig != SIGINT && KindOfSignal(sig) == SignalKind::kEnding; }

}  // namespace

InterruptConsole::InterruptConsole() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    read_fd_ = fds[0];
    write_fd_ = fds[1];
  }
}

InterruptConsole::~InterruptConsole() {
  Release();
  if (read_fd_ >= 0) close(read_fd_);
  if (write_fd_ >= 0) close(write_fd_);
}

void InterruptConsole::Catch(std::function<void()> refused) {
  refused_ = std::move(refused);
  deferring_ = false;
  if (caught_ || write_fd_ < 0) return;
  TakePresses();
  interrupt_pipe.store(write_fd_);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  caught_ = sigaction(SIGINT, &action, &previous_) == 0;
  if (!caught_) return;
  held_signal.store(0);
  struct sigaction hold {};
  hold.sa_handler = OnHeldSignal;
  sigemptyset(&hold.sa_mask);
  hold.sa_flags = SA_RESTART;
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    if (!Held(sig)) continue;
    // A signal the program was started with ignored (nohup) stays ignored.
    if (sigaction(sig, nullptr, &previous_held_[sig]) == 0 && previous_held_[sig].sa_handler == SIG_IGN) continue;
    sigaction(sig, &hold, &previous_held_[sig]);
  }
}

void InterruptConsole::Defer() {
  Catch(nullptr);
  deferring_ = true;
}

void InterruptConsole::Release() {
  if (!caught_) return;
  sigaction(SIGINT, &previous_, nullptr);
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    if (Held(sig)) sigaction(sig, &previous_held_[sig], nullptr);
  }
  interrupt_pipe.store(-1);
  caught_ = false;
  refused_ = nullptr;
  // A signal that was held (a hang-up during a write) ends the program now, as it would have.
  if (const int sig = held_signal.exchange(0); sig != 0) EndBySignal(sig);
  // A Ctrl-C that waited now does what it would have done.
  if (std::exchange(deferring_, false) && TakePresses() > 0) raise(SIGINT);
}

int InterruptConsole::TakePresses() {
  int presses = 0;
  char buffer[64];
  for (;;) {
    const ssize_t n = read(read_fd_, buffer, sizeof buffer);
    if (n > 0) {
      for (ssize_t i = 0; i < n; ++i) presses += buffer[i] == kPress ? 1 : 0;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return presses;
  }
}

int InterruptConsole::StopSignal() const { return caught_ ? held_signal.load() : 0; }

Key InterruptConsole::ReadKey(int timeout_ms) {
  if (read_fd_ < 0) return keys::kNone;
  if (timeout_ms != 0) {
    pollfd fd{read_fd_, POLLIN, 0};
    poll(&fd, 1, timeout_ms);
  }
  const int presses = TakePresses();
  if (presses == 0) return keys::kNone;
  if (refused_) {
    for (int i = 0; i < presses; ++i) refused_();
    return keys::kNone;
  }
  return keys::kEsc;
}

}  // namespace zt::batch

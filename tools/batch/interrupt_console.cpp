#include "interrupt_console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace zt::batch {

namespace {

// The pipe's writing end, for the signal handler: the one thing it may reach.
std::atomic<int> interrupt_pipe{-1};

void OnInterrupt(int) {
  const int saved_errno = errno;
  const int fd = interrupt_pipe.load();
  if (fd >= 0) {
    const char press = 3;
    [[maybe_unused]] const ssize_t written = write(fd, &press, 1);
  }
  errno = saved_errno;
}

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
}

void InterruptConsole::Defer() {
  Catch(nullptr);
  deferring_ = true;
}

void InterruptConsole::Release() {
  if (!caught_) return;
  sigaction(SIGINT, &previous_, nullptr);
  interrupt_pipe.store(-1);
  caught_ = false;
  refused_ = nullptr;
  // A Ctrl-C that waited now does what it would have done.
  if (std::exchange(deferring_, false) && TakePresses() > 0) raise(SIGINT);
}

int InterruptConsole::TakePresses() {
  int presses = 0;
  char buffer[64];
  for (;;) {
    const ssize_t n = read(read_fd_, buffer, sizeof buffer);
    if (n > 0) {
      presses += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return presses;
  }
}

std::string InterruptConsole::ReadKey(int timeout_ms) {
  if (read_fd_ < 0) return "";
  if (timeout_ms != 0) {
    pollfd fd{read_fd_, POLLIN, 0};
    poll(&fd, 1, timeout_ms);
  }
  const int presses = TakePresses();
  if (presses == 0) return "";
  if (refused_) {
    for (int i = 0; i < presses; ++i) refused_();
    return "";
  }
  return keys::kEsc;
}

}  // namespace zt::batch

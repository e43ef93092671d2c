#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/signal_kinds.h"
#include "platform/temporary_paths.h"
#include "platform/write_all.h"

namespace zt::terminal_signals {
namespace {

// Which signals are kept for the key wait (every one that would end the program), which are
// crashes and which are ignored: signal_kinds.h. A crash gives the terminal back and removes
// the temporary files, then the previous handler (the default action, or a sanitizer's report)
// takes over.
constexpr int kMaxSignal = kLastSignal + 1;

// Everything the handlers touch; written only outside handlers, while they are blocked or
// not yet installed.
struct State {
  volatile sig_atomic_t armed = 0;
  volatile sig_atomic_t handed_over = 0;
  volatile sig_atomic_t stop_signal = 0;
  volatile sig_atomic_t resized = 0;
  int fd = -1;
  bool have_saved = false;
  struct termios saved {};
  char restore[512] = {};
  std::size_t restore_length = 0;
  int pipe_read = -1;
  int pipe_write = -1;
  bool installed = false;
  struct sigaction previous[kMaxSignal] = {};
};

State& TheState() {
  static State state;
  return state;
}

void RestoreTerminal() {
  State& s = TheState();
  if (!s.armed || s.handed_over) return;
  s.armed = 0;
  WriteAll(s.fd, s.restore, s.restore_length);
  if (s.have_saved) tcsetattr(s.fd, TCSADRAIN, &s.saved);
}

// Ends the program at once: a second request to end before the first was carried out.
void EndNow(int sig) {
  RestoreTerminal();
  temporary_paths::RemoveAll();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered with the default action once this handler returns
}

void OnFault(int sig, siginfo_t* info, void*) {
  const int saved_errno = errno;
  RestoreTerminal();
  temporary_paths::RemoveAll();
  State& s = TheState();
  sigaction(sig, &s.previous[sig], nullptr);
  // A real fault happens again when the faulting instruction runs again. A fault signal sent
  // by another process (kill, si_code 0 or below) and the other signals are raised anew.
  const bool sent = info == nullptr || info->si_code <= 0;
  if (sent || (sig != SIGSEGV && sig != SIGBUS && sig != SIGFPE && sig != SIGILL)) raise(sig);
  errno = saved_errno;
}

// Wakes the key wait.
void Wake() {
  const int fd = TheState().pipe_write;
  if (fd >= 0) {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);
  }
}

void OnStopSignal(int sig) {
  const int saved_errno = errno;
  State& s = TheState();
  // Typed for the program the terminal is handed to, not for this one.
  if (s.handed_over && (sig == SIGINT || sig == SIGQUIT)) {
    errno = saved_errno;
    return;
  }
  // A second request ends the program at once; the same one again (a hang-up comes from the
  // shell and once more from the kernel when a connection drops) waits like the first, so a
  // write to the radio still runs to its end.
  if (s.stop_signal != 0 && sig != s.stop_signal) {
    EndNow(sig);
    errno = saved_errno;
    return;
  }
  if (s.stop_signal == sig) {
    errno = saved_errno;
    return;
  }
  s.stop_signal = sig;
  Wake();
  errno = saved_errno;
}

void OnResize(int) {
  const int saved_errno = errno;
  TheState().resized = 1;
  Wake();
  errno = saved_errno;
}

void Handle(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, &TheState().previous[sig]);
}

void HandleWithInfo(int sig, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(sig, &action, &TheState().previous[sig]);
}

void ClosePipe() {
  State& s = TheState();
  if (s.pipe_read >= 0) close(s.pipe_read);
  if (s.pipe_write >= 0) close(s.pipe_write);
  s.pipe_read = s.pipe_write = -1;
}

}  // namespace

bool Install(int fd, const struct termios* saved, const std::string& restore) {
  State& s = TheState();
  if (s.installed) Uninstall();
  s.fd = fd;
  s.have_saved = saved != nullptr;
  if (saved != nullptr) s.saved = *saved;
  s.restore_length = std::min(restore.size(), sizeof(s.restore));
  std::memcpy(s.restore, restore.data(), s.restore_length);
  s.handed_over = 0;

  bool pipe_ok = false;
  int ends[2];
  if (pipe(ends) == 0) {
    for (int end : ends) {
      fcntl(end, F_SETFD, FD_CLOEXEC);
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    s.pipe_read = ends[0];
    s.pipe_write = ends[1];
    pipe_ok = true;
  }

  s.armed = 1;
  s.stop_signal = 0;
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    switch (KindOfSignal(sig)) {
      case SignalKind::kEnding: {
        // A signal the program was started with ignored (nohup, a background job) stays so.
        struct sigaction previous {};
        if (sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
          TheState().previous[sig] = previous;
          break;
        }
        Handle(sig, OnStopSignal, 0);
        break;
      }
      case SignalKind::kFault:
        HandleWithInfo(sig, OnFault);
        break;
      case SignalKind::kIgnored:
        // A write to a closed pipe or socket, or beyond the file size limit, fails with its
        // error instead of ending the program.
        Handle(sig, SIG_IGN, 0);
        break;
      case SignalKind::kOwnMeaning:
        break;
    }
  }
  Handle(SIGWINCH, OnResize, SA_RESTART);
  s.installed = true;
  return pipe_ok;
}

void Uninstall() {
  State& s = TheState();
  if (!s.installed) return;
  s.armed = 0;
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    if (KindOfSignal(sig) != SignalKind::kOwnMeaning || sig == SIGWINCH) sigaction(sig, &s.previous[sig], nullptr);
  }
  ClosePipe();
  s.installed = false;
}

void SetHandedOver(bool handed_over) { TheState().handed_over = handed_over ? 1 : 0; }

int ResizeFd() { return TheState().pipe_read; }

bool TakeResize() {
  State& s = TheState();
  if (s.pipe_read >= 0) {
    char buffer[64];
    while (read(s.pipe_read, buffer, sizeof buffer) > 0) {
    }
  }
  const bool resized = s.resized != 0;
  s.resized = 0;
  return resized;
}

int PendingStopSignal() { return TheState().stop_signal; }

}  // namespace zt::terminal_signals

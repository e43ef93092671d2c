#include "platform/program_signals.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/signal_kinds.h"
#include "platform/temporary_paths.h"

namespace zt {

namespace {

void OnEndingOrFault(int sig, siginfo_t* info, void*) {
  const int saved_errno = errno;
  temporary_paths::RemoveAll();
  signal(sig, SIG_DFL);
  // A real fault happens again when the faulting instruction runs again; a signal sent by
  // another process, and every other signal, is raised anew.
  const bool sent = info == nullptr || info->si_code <= 0;
  if (sent || (sig != SIGSEGV && sig != SIGBUS && sig != SIGFPE && sig != SIGILL)) raise(sig);
  errno = saved_errno;
}

}  // namespace

void RemoveTemporaryFilesOnSignals() {
  signal(SIGXFSZ, SIG_IGN);
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    const SignalKind kind = KindOfSignal(sig);
    if (kind != SignalKind::kEnding && kind != SignalKind::kFault) continue;
    struct sigaction previous {};
    if (sigaction(sig, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;  // nohup
    struct sigaction action {};
    action.sa_sigaction = OnEndingOrFault;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    sigaction(sig, &action, nullptr);
  }
}

void EndBySignal(int sig) {
  const struct rlimit no_core { 0, 0 };
  setrlimit(RLIMIT_CORE, &no_core);
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

}  // namespace zt

#include "platform/signal_kinds.h"

namespace zt {

SignalKind KindOfSignal(int sig) {
  switch (sig) {
    case SIGKILL:
    case SIGSTOP:
    case SIGCHLD:
    case SIGWINCH:
    case SIGCONT:
    case SIGURG:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
      return SignalKind::kOwnMeaning;
    case SIGPIPE:
    case SIGXFSZ:
      return SignalKind::kIgnored;
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGABRT:
    case SIGSYS:
    case SIGTRAP:
      return SignalKind::kFault;
    default:
      break;
  }
  // Between the classic signals and SIGRTMIN lie those the threads library uses.
  if (sig < 1 || sig > kLastSignal || (sig > 31 && sig < SIGRTMIN)) return SignalKind::kOwnMeaning;
  return SignalKind::kEnding;
}

sigset_t SignalsOfKind(SignalKind kind) {
  sigset_t set;
  sigemptyset(&set);
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    if (KindOfSignal(sig) == kind) sigaddset(&set, sig);
  }
  return set;
}

}  // namespace zt

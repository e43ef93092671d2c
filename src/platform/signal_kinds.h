// What each signal means to the program: left alone, ignored, a crash, or a request to end.
#pragma once

#include <csignal>

namespace zt {

enum class SignalKind {
  kOwnMeaning,  // not ours to change: SIGKILL, SIGSTOP, job control, SIGCHLD, SIGWINCH, SIGURG,
                // and the signals the C library keeps for itself
  kIgnored,     // SIGPIPE, SIGXFSZ: the write that caused it fails with its error instead
  kFault,       // a crash: the memory may be damaged, so only the terminal and temporary files
  kEnding,      // would end the program: kept, so the program can end the orderly way
};

// The signals are 1 to kLastSignal.
constexpr int kLastSignal = NSIG - 1;

SignalKind KindOfSignal(int sig);

// Every signal of that kind.
sigset_t SignalsOfKind(SignalKind kind);

}  // namespace zt

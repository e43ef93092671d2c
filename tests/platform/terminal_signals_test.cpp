#include "platform/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zt {
namespace {

struct Outcome {
  bool ended_normally = false;  // reached its own exit
  std::string written;          // what the handlers wrote to the terminal
};

// A child process takes the terminal over (a pipe stands for it), is sent the signal and
// would then exit normally.
Outcome SendToAChild(int sig, bool handed_over) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    terminal_signals::Install(ends[1], nullptr, "RESTORED");
    terminal_signals::SetHandedOver(handed_over);
    kill(getpid(), sig);
    _exit(0);
  }
  close(ends[1]);
  Outcome outcome;
  char buffer[64];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
    outcome.written.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.ended_normally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

TEST(TerminalSignals, EndingSignalsAndCrashesGiveTheTerminalBackAndEndTheProgram) {
  // A fault signal sent by another process must end the program too, not only a real fault.
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome outcome = SendToAChild(sig, false);
    EXPECT_FALSE(outcome.ended_normally);
    EXPECT_EQ(outcome.written, "RESTORED");
  }
}

TEST(TerminalSignals, WhileHandedOverInterruptsAreLeftToTheOtherProgram) {
  for (int sig : {SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome outcome = SendToAChild(sig, true);
    EXPECT_TRUE(outcome.ended_normally);
    EXPECT_EQ(outcome.written, "");
  }
  const Outcome terminated = SendToAChild(SIGTERM, true);
  EXPECT_FALSE(terminated.ended_normally);
  EXPECT_EQ(terminated.written, "");  // the other program owns the terminal now
}

TEST(TerminalSignals, AResizeBecomesAByteOnThePipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_TRUE(terminal_signals::Install(ends[1], nullptr, ""));
  EXPECT_GE(terminal_signals::ResizeFd(), 0);
  EXPECT_FALSE(terminal_signals::TakeResize());
  kill(getpid(), SIGWINCH);
  kill(getpid(), SIGWINCH);
  EXPECT_TRUE(terminal_signals::TakeResize());
  EXPECT_FALSE(terminal_signals::TakeResize());
  terminal_signals::Uninstall();
  EXPECT_EQ(terminal_signals::ResizeFd(), -1);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace zt

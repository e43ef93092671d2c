#include "platform/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

namespace zt {
namespace {

struct Outcome {
  bool ended_normally = false;  // reached its own exit
  int kept_signal = 0;          // the signal kept for the key wait, as the child saw it
  std::string written;          // what the handlers wrote to the terminal
};

// A child process takes the terminal over (a pipe stands for it), is sent the signals in turn
// and would then exit normally, telling which signal it keeps for its key wait.
Outcome SendToAChild(std::initializer_list<int> signals, bool handed_over) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    terminal_signals::Install(ends[1], nullptr, "RESTORED");
    terminal_signals::SetHandedOver(handed_over);
    for (int sig : signals) kill(getpid(), sig);
    _exit(terminal_signals::PendingStopSignal());
  }
  close(ends[1]);
  Outcome outcome;
  char buffer[64];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
    outcome.written.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.ended_normally = WIFEXITED(status);
  if (outcome.ended_normally) outcome.kept_signal = WEXITSTATUS(status);
  return outcome;
}

TEST(TerminalSignals, EndingSignalsAndCrashesGiveTheTerminalBackAndEndTheProgram) {
  // A fault signal sent by another process must end the program too, not only a real fault.
  for (int sig : {SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome outcome = SendToAChild({sig}, false);
    EXPECT_FALSE(outcome.ended_normally);
    EXPECT_EQ(outcome.written, "RESTORED");
  }
}

// SIGTERM and SIGHUP wait for the main loop, which keeps unsaved changes first; a second one
// before that ends the program at once.
TEST(TerminalSignals, TerminateAndHangUpAreKeptForTheKeyWait) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome kept = SendToAChild({sig}, false);
    EXPECT_TRUE(kept.ended_normally);
    EXPECT_EQ(kept.kept_signal, sig);
    EXPECT_EQ(kept.written, "");
    const Outcome twice = SendToAChild({sig, sig}, false);
    EXPECT_FALSE(twice.ended_normally);
    EXPECT_EQ(twice.written, "RESTORED");
  }
  const Outcome pipe_closed = SendToAChild({SIGPIPE}, false);
  EXPECT_TRUE(pipe_closed.ended_normally) << "SIGPIPE is ignored; the write reports the error";
}

TEST(TerminalSignals, WhileHandedOverInterruptsAreLeftToTheOtherProgram) {
  for (int sig : {SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome outcome = SendToAChild({sig}, true);
    EXPECT_TRUE(outcome.ended_normally);
    EXPECT_EQ(outcome.written, "");
  }
  const Outcome terminated = SendToAChild({SIGTERM}, true);
  EXPECT_EQ(terminated.kept_signal, SIGTERM);  // carried out when the terminal is back
  EXPECT_EQ(terminated.written, "");           // the other program owns the terminal now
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

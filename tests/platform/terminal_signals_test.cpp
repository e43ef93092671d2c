#include "platform/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/temporary_paths.h"

namespace zt {
namespace {

struct Outcome {
  bool ended_normally = false;  // reached its own exit
  int ended_by = 0;             // the signal that ended it otherwise
  int kept_signal = 0;          // the signal kept for the key wait, as the child saw it
  std::string written;          // what the handlers wrote to the terminal
  bool temporary_left = false;  // the temporary file it had noted is still there
};

// A child process takes the terminal over (a pipe stands for it), notes a temporary file, is
// sent the signals in turn and would then exit normally, telling which signal it keeps for its
// key wait.
// `ignored_at_start`: a signal the child was started with ignored (as under nohup).
Outcome SendToAChild(std::initializer_list<int> signals, bool handed_over, int ignored_at_start = 0) {
  char temporary[] = "/tmp/zt5307-signals.XXXXXX";
  const int temporary_fd = mkstemp(temporary);
  EXPECT_GE(temporary_fd, 0);
  close(temporary_fd);
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    temporary_paths::Remember(temporary);
    if (ignored_at_start != 0) signal(ignored_at_start, SIG_IGN);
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
  if (WIFSIGNALED(status)) outcome.ended_by = WTERMSIG(status);
  struct stat st {};
  outcome.temporary_left = stat(temporary, &st) == 0;
  unlink(temporary);
  return outcome;
}

// A crash gives the terminal back and removes the temporary files, then ends the program by
// its signal; one sent by another process as well as a real one.
TEST(TerminalSignals, CrashesGiveTheTerminalBackAndRemoveTemporaryFiles) {
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome outcome = SendToAChild({sig}, false);
    EXPECT_FALSE(outcome.ended_normally);
    EXPECT_EQ(outcome.written, "RESTORED");
    EXPECT_FALSE(outcome.temporary_left);
  }
}

// Every signal that would end the program waits for the main loop, which keeps unsaved
// changes first; a second one before that ends the program at once, tidily.
TEST(TerminalSignals, SignalsThatWouldEndTheProgramAreKeptForTheKeyWait) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGPWR,
                  SIGSTKFLT, SIGIO, SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome kept = SendToAChild({sig}, false);
    EXPECT_TRUE(kept.ended_normally);
    EXPECT_EQ(kept.kept_signal, sig);
    EXPECT_EQ(kept.written, "");
    EXPECT_TRUE(kept.temporary_left) << "the file is still being written";
    // The same request again (a dropped connection hangs up twice) waits like the first.
    const Outcome twice = SendToAChild({sig, sig}, false);
    EXPECT_TRUE(twice.ended_normally);
    EXPECT_EQ(twice.kept_signal, sig);
  }
  // Another request on top of a kept one ends the program at once, tidily.
  const Outcome first_stays = SendToAChild({SIGUSR1, SIGTERM}, false);
  EXPECT_EQ(first_stays.ended_by, SIGTERM);
  EXPECT_EQ(first_stays.written, "RESTORED");
  EXPECT_FALSE(first_stays.temporary_left);
  for (int sig : {SIGPIPE, SIGXFSZ}) {
    SCOPED_TRACE(strsignal(sig));
    const Outcome ignored = SendToAChild({sig}, false);
    EXPECT_TRUE(ignored.ended_normally) << "ignored: the write reports the error";
    EXPECT_EQ(ignored.kept_signal, 0);
  }
}

TEST(TerminalSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  const Outcome outcome = SendToAChild({SIGHUP}, false, SIGHUP);
  EXPECT_TRUE(outcome.ended_normally);
  EXPECT_EQ(outcome.kept_signal, 0) << "under nohup a hang-up is no request to end";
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

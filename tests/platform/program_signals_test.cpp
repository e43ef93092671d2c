// A signal or a crash during the write of a file leaves the old file or the whole new one, and
// never the temporary file; a write beyond the file size limit fails with "Disk full".
#include "platform/program_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/error_numbers.h"
#include "platform/atomic_file.h"
#include "platform/os_errors.h"
#include "platform/signal_kinds.h"
#include "platform/write_all.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using testing::TempTree;

struct Ended {
  int exit_status = -1;  // when it exited
  int signal = 0;        // when a signal ended it
};

// A child process with the handlers installed writes NEW over OLD, `during` happening between
// the write and the commit; it exits with the status of the commit.
template <typename Before, typename During>
Ended WriteInAChild(const TempTree& tree, Before before, During during) {
  const pid_t child = fork();
  if (child == 0) {
    RemoveTemporaryFilesOnSignals();
    before();
    AtomicFile file;
    if (file.Begin(tree.Path("SHIP.RMX")) != 0) _exit(100);
    const int written = WriteAll(file.Fd(), std::string(4096, 'N'));
    during();
    if (written != 0) {
      file.Abandon();
      _exit(ErrorNumberFromErrno(written));
    }
    _exit(file.Commit());
  }
  int status = 0;
  waitpid(child, &status, 0);
  Ended ended;
  if (WIFEXITED(status)) ended.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  return ended;
}

TEST(ProgramSignals, NoTemporaryFileOutlivesASignalOrACrash) {
  const struct {
    int sig;
    const char* left;  // what SHIP.RMX holds afterwards
  } cases[] = {
      // Held until the file is complete, then carried out.
      {SIGTERM, "new"},
      {SIGHUP, "new"},
      {SIGUSR1, "new"},
      {SIGXCPU, "new"},
      {SIGVTALRM, "new"},
      // The memory may be damaged: the temporary file goes, the old file stays.
      {SIGSEGV, "old"},
      {SIGABRT, "old"},
      {SIGTRAP, "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.sig));
    TempTree tree;
    tree.Write("SHIP.RMX", "OLD");
    const Ended ended = WriteInAChild(
        tree, [] {}, [&] { kill(getpid(), c.sig); });
    EXPECT_EQ(ended.signal, c.sig);
    EXPECT_EQ(tree.Read("SHIP.RMX"), std::string(c.left) == "new" ? std::string(4096, 'N') : "OLD");
    EXPECT_EQ(tree.Names(""), std::vector<std::string>{"SHIP.RMX"}) << "a temporary file was left";
  }
}

TEST(ProgramSignals, AWriteBeyondTheFileSizeLimitFailsWithDiskFull) {
  TempTree tree;
  tree.Write("SHIP.RMX", "OLD");
  const Ended ended = WriteInAChild(
      tree,
      [] {
        struct rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
      },
      [] {});
  EXPECT_EQ(ended.signal, 0);
  EXPECT_EQ(ended.exit_status, err::kDiskFull);
  EXPECT_EQ(tree.Read("SHIP.RMX"), "OLD");
  EXPECT_EQ(tree.Names(""), std::vector<std::string>{"SHIP.RMX"});
}

TEST(SignalKinds, OnlyTheSignalsThatWouldEndTheProgramAreKept) {
  const struct {
    int sig;
    SignalKind kind;
  } cases[] = {
      {SIGTERM, SignalKind::kEnding},     {SIGINT, SignalKind::kEnding},           {SIGXCPU, SignalKind::kEnding},
      {SIGPWR, SignalKind::kEnding},      {SIGRTMIN, SignalKind::kEnding},         {SIGRTMAX, SignalKind::kEnding},
      {SIGSEGV, SignalKind::kFault},      {SIGTRAP, SignalKind::kFault},           {SIGSYS, SignalKind::kFault},
      {SIGPIPE, SignalKind::kIgnored},    {SIGXFSZ, SignalKind::kIgnored},         {SIGKILL, SignalKind::kOwnMeaning},
      {SIGSTOP, SignalKind::kOwnMeaning}, {SIGCHLD, SignalKind::kOwnMeaning},      {SIGWINCH, SignalKind::kOwnMeaning},
      {SIGCONT, SignalKind::kOwnMeaning}, {SIGURG, SignalKind::kOwnMeaning},       {SIGTSTP, SignalKind::kOwnMeaning},
      {SIGTTIN, SignalKind::kOwnMeaning}, {SIGRTMIN - 1, SignalKind::kOwnMeaning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sig);
    EXPECT_EQ(KindOfSignal(c.sig), c.kind);
  }
}

}  // namespace
}  // namespace zt

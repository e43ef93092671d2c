#include "platform/system_shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/os_errors.h"
#include "platform/write_all.h"

namespace zt {

namespace {

std::string DefaultInterpreter() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "/bin/sh";
}

// The current directory of a running (or exiting) process, or "" when it cannot be read.
std::string ProcessDirectory(pid_t pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/cwd";
  std::vector<char> buffer(4096);
  const ssize_t n = readlink(link.c_str(), buffer.data(), buffer.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "";
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

void TakeTerminal(int tty, pid_t group) {
  if (tty < 0) return;
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGTTOU);
  sigprocmask(SIG_BLOCK, &block, &old);
  (void)tcsetpgrp(tty, group);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

bool IsStopSignal(int sig) { return sig == SIGSTOP || sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU; }

[[noreturn]] void StartChild(int tty, int go, int failed, const std::string& directory, char* const argv[]) {
  setpgid(0, 0);
  if (tty >= 0) {
    signal(SIGTTOU, SIG_IGN);
    (void)tcsetpgrp(tty, getpid());
  }
  for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGXFSZ, SIGCHLD, SIGHUP, SIGTERM, SIGWINCH}) {
    signal(sig, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Wait until the parent has set itself up to watch the interpreter's exit.
  char c = 0;
  while (read(go, &c, 1) < 0 && errno == EINTR) {
  }
  if (!directory.empty()) (void)chdir(directory.c_str());
  execvp(argv[0], argv);
  const int e = errno;
  WriteAll(failed, &e, sizeof e);
  _exit(127);
}

}  // namespace

err::ErrorCode SystemShell::Run(const std::string& program, const std::string& directory) {
  std::string interpreter = program.empty() ? DefaultInterpreter() : program;
  std::vector<char*> argv{interpreter.data(), nullptr};
  const int tty = isatty(STDIN_FILENO) ? STDIN_FILENO : -1;

  int go[2], failed[2];
  if (pipe2(go, O_CLOEXEC) != 0) return ErrorNumberFromErrno(errno);
  if (pipe2(failed, O_CLOEXEC) != 0) {
    const int e = errno;
    close(go[0]);
    close(go[1]);
    return ErrorNumberFromErrno(e);
  }
  const pid_t pid = fork();
  if (pid == 0) StartChild(tty, go[0], failed[1], directory, argv.data());
  const int fork_errno = errno;
  close(go[0]);
  close(failed[1]);
  if (pid < 0) {
    close(go[1]);
    close(failed[0]);
    return ErrorNumberFromErrno(fork_errno);
  }
  setpgid(pid, pid);
  if (tty >= 0) TakeTerminal(tty, pid);
  const bool traced = ptrace(PTRACE_SEIZE, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT)) == 0;
  WriteAll(go[1], "g", 1);
  close(go[1]);

  std::string final_directory;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, traced ? 0 : (WNOHANG | WUNTRACED));
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (r == 0) {
      // Not traced: sample the directory while the interpreter runs.
      const std::string now = ProcessDirectory(pid);
      if (!now.empty()) final_directory = now;
      const timespec pause{0, 100'000'000};
      nanosleep(&pause, nullptr);
      continue;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (!WIFSTOPPED(status)) continue;
    const int sig = WSTOPSIG(status);
    const int event = status >> 16;
    if (!traced) {
      // Nobody else can wake a stopped job on this terminal: let it go on.
      kill(-pid, SIGCONT);
    } else if (event == PTRACE_EVENT_EXIT) {
      const std::string now = ProcessDirectory(pid);
      if (!now.empty()) final_directory = now;
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    } else if (event == PTRACE_EVENT_STOP) {
      if (IsStopSignal(sig)) kill(-pid, SIGCONT);
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    } else {
      // A signal on its way to the interpreter: deliver it unchanged.
      ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(sig)));
    }
  }
  TakeTerminal(tty, getpgrp());

  int exec_errno = 0;
  const ssize_t n = read(failed[0], &exec_errno, sizeof exec_errno);
  close(failed[0]);
  if (n == static_cast<ssize_t>(sizeof exec_errno)) return ErrorNumberFromErrno(exec_errno);
  if (!final_directory.empty()) (void)chdir(final_directory.c_str());
  return err::kNone;
}

}  // namespace zt

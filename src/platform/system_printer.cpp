#include "platform/system_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/error_numbers.h"
#include "platform/clock.h"
#include "platform/write_all.h"

extern char** environ;

namespace zt {
namespace {

void SleepMs(int ms) {
  timespec delay{0, static_cast<long>(ms) * 1'000'000L};
  while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
  }
}

// Whole milliseconds until `deadline_ns` on the monotonic clock, 0 once it has passed.
int RemainingMs(std::int64_t deadline_ns) {
  const std::int64_t left = (deadline_ns - MonotonicNs()) / 1'000'000;
  return left > 0 ? static_cast<int>(left) : 0;
}

std::int64_t DeadlineNs(int timeout_ms) { return MonotonicNs() + std::int64_t{timeout_ms} * 1'000'000; }

// Opening the printer: whatever keeps the target from being opened means it is not there.
err::ErrorCode OpenError(int e) {
  switch (e) {
    case ETIMEDOUT:
      return err::kDeviceTimeout;
    case EIO:
      return err::kDeviceIo;
    default:
      return err::kDeviceUnavailable;
  }
}

// Writing to the printer. The printer drivers report paper out as ENOSPC and an off-line or
// failing printer as EIO; on a plain file those mean a full disk or a disk error.
err::ErrorCode WriteError(int e, bool character_device) {
  switch (e) {
    case ENOSPC:
      return character_device ? err::kOutOfPaper : err::kDeviceIo;
    case EIO:
      return character_device ? err::kDeviceFault : err::kDeviceIo;
    case ETIMEDOUT:
    case EAGAIN:
      return err::kDeviceTimeout;
    case EPIPE:
    case ENXIO:
    case ENODEV:
      return err::kDeviceUnavailable;
    default:
      return err::kDeviceIo;
  }
}

// Keeps a vanished reader (a spooler that quit) from ending the program by SIGPIPE while it
// lives: the signal is blocked, and one that a write of its own raised is taken back.
class SigpipeBlock {
 public:
  SigpipeBlock() {
    sigemptyset(&pipe_set_);
    sigaddset(&pipe_set_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_set_, &old_set_);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigpipeBlock() { pthread_sigmask(SIG_SETMASK, &old_set_, nullptr); }
  SigpipeBlock(const SigpipeBlock&) = delete;
  SigpipeBlock& operator=(const SigpipeBlock&) = delete;

  // After a write that failed with EPIPE: the SIGPIPE it raised is discarded.
  void TakeBackOwnSignal() {
    if (was_pending_) return;
    const timespec zero{0, 0};
    while (sigtimedwait(&pipe_set_, nullptr, &zero) < 0 && errno == EINTR) {
    }
  }

 private:
  sigset_t pipe_set_;
  sigset_t old_set_;
  bool was_pending_ = false;
};

std::vector<std::string> DefaultSpooler() { return {"lp"}; }

}  // namespace

SystemPrinter::SystemPrinter() : SystemPrinter("", DefaultSpooler()) {
  const char* device = std::getenv("ZT5307_PRINTER");
  if (device != nullptr) device_ = device;
}

SystemPrinter::SystemPrinter(std::string device, std::vector<std::string> spooler, int timeout_ms)
    : device_(std::move(device)), spooler_(std::move(spooler)), timeout_ms_(timeout_ms) {}

SystemPrinter::~SystemPrinter() {
  End();
  ReapStaleSpoolers();
}

err::ErrorCode SystemPrinter::Begin() {
  End();
  ReapStaleSpoolers();
  return device_.empty() ? BeginSpooler() : BeginDevice();
}

err::ErrorCode SystemPrinter::BeginDevice() {
  // Non-blocking, so that a FIFO without a reader or a printer that holds the line cannot hang
  // the program; writes wait for the device with a time-out instead.
  fd_ = ::open(device_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd_ < 0) return OpenError(errno);
  struct stat info {};
  character_device_ = ::fstat(fd_, &info) == 0 && S_ISCHR(info.st_mode);
  return err::kNone;
}

err::ErrorCode SystemPrinter::BeginSpooler() {
  if (spooler_.empty()) return err::kDeviceUnavailable;
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return err::kDeviceUnavailable;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
  // The spooler's messages ("request id is ...") must not land on the full-screen display.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& arg : spooler_) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The spooler starts with the signals this program ignores for itself at their defaults.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    return err::kDeviceUnavailable;
  }
  child_ = pid;
  fd_ = pipe_fds[1];
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  character_device_ = false;
  return err::kNone;
}

err::ErrorCode SystemPrinter::PrintLine(const std::string& line) {
  if (fd_ < 0) return err::kDeviceUnavailable;
  return Write(line + "\r\n");
}

err::ErrorCode SystemPrinter::Write(const std::string& bytes) {
  const std::int64_t deadline = DeadlineNs(timeout_ms_);
  // The device takes no data now: wait for it, but not for ever.
  const auto wait_for_room = [&] {
    const int left = RemainingMs(deadline);
    if (left == 0) return false;
    pollfd wait{fd_, POLLOUT, 0};
    if (::poll(&wait, 1, left < 50 ? left : 50) > 0) SleepMs(5);  // drivers without poll say ready
    return true;
  };
  SigpipeBlock sigpipe_block;
  const int e = WriteAll(fd_, bytes.data(), bytes.size(), wait_for_room);
  if (e == EPIPE) sigpipe_block.TakeBackOwnSignal();
  // EAGAIN: the wait for room timed out.
  return e == 0 ? err::kNone : WriteError(e, character_device_);
}

err::ErrorCode SystemPrinter::WaitForSpooler() {
  const std::int64_t deadline = DeadlineNs(timeout_ms_);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child_, &status, WNOHANG);
    if (done == child_) {
      child_ = -1;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? err::kNone : err::kDeviceUnavailable;
    }
    if (done < 0 && errno != EINTR) {
      child_ = -1;
      return err::kNone;  // somebody else reaped it; its data were delivered
    }
    if (RemainingMs(deadline) == 0) {
      stale_.push_back(child_);
      child_ = -1;
      return err::kDeviceTimeout;
    }
    SleepMs(10);
  }
}

err::ErrorCode SystemPrinter::End() {
  err::ErrorCode error = err::kNone;
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && errno != EINTR) error = WriteError(errno, character_device_);
    fd_ = -1;
  }
  if (child_ > 0) {
    const err::ErrorCode spooler_error = WaitForSpooler();
    if (error == err::kNone) error = spooler_error;
  }
  return error;
}

void SystemPrinter::ReapStaleSpoolers() {
  std::vector<int> still_running;
  for (int pid : stale_) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == 0) still_running.push_back(pid);
  }
  stale_ = std::move(still_running);
}

}  // namespace zt

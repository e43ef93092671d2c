#include "platform/paced_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/os_errors.h"
#include "platform/raw_line.h"

namespace zt {

namespace {

void SleepNs(std::int64_t ns) {
  if (ns <= 0) return;
  timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  nanosleep(&ts, nullptr);
}

}  // namespace

PacedLine::PacedLine(LinePeer& peer) : peer_(peer) {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    wake_fd_ = fds[0];
    wake_write_fd_ = fds[1];
  }
}

PacedLine::~PacedLine() {
  if (fd_ >= 0) close(fd_);
  if (wake_fd_ >= 0) close(wake_fd_);
  if (wake_write_fd_ >= 0) close(wake_write_fd_);
}

int PacedLine::OpenPseudoTerminal(std::string& device) {
  const int fd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ErrorNumberFromErrno(errno);
  char name[128];
  if (grantpt(fd) != 0 || unlockpt(fd) != 0 || ptsname_r(fd, name, sizeof name) != 0) {
    const int e = errno;
    close(fd);
    return ErrorNumberFromErrno(e);
  }
  // Termios settings made through the master apply to the end the program opens.
  MakeRawLine(fd, LineFormat{});
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  pty_ = true;
  connected_ = false;
  device = name;
  return 0;
}

int PacedLine::OpenDevice(const std::string& path, int bits_per_second) {
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return ErrorNumberFromErrno(errno);
  const int status = isatty(fd) ? MakeRawLine(fd, LineFormat{.speed = bits_per_second}) : err::kDeviceUnavailable;
  if (status != 0) {
    close(fd);
    return status;
  }
  tcflush(fd, TCIOFLUSH);
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  pty_ = false;
  connected_ = true;
  return 0;
}

void PacedLine::Stop() {
  if (wake_write_fd_ >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(wake_write_fd_, &byte, 1);
  }
}

void PacedLine::Queue(const std::vector<std::uint8_t>& bytes, std::int64_t now_ns) {
  if (bytes.empty()) return;
  if (pending_at_ >= pending_.size()) {
    pending_.clear();
    pending_at_ = 0;
    // The line is idle: the first byte has gone out one byte time from now, or from when the
    // last byte before it has gone out (next_due_ns_ is one byte time after that).
    if (bits_per_second_ > 0) next_due_ns_ = std::max(now_ns + ByteNs(), next_due_ns_);
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::int64_t PacedLine::ByteNs() const { return bits_per_second_ > 0 ? 10'000'000'000LL / bits_per_second_ : 0; }

bool PacedLine::WriteDue(std::int64_t now_ns) {
  if (pending_at_ >= pending_.size()) return true;
  std::size_t count = pending_.size() - pending_at_;
  if (bits_per_second_ > 0) {
    if (now_ns < next_due_ns_) return true;
    const auto due = static_cast<std::size_t>((now_ns - next_due_ns_) / ByteNs() + 1);
    count = std::min(count, due);
  }
  const ssize_t n = write(fd_, pending_.data() + pending_at_, count);
  if (n < 0) {
    if (errno == EAGAIN || errno == EINTR) return true;
    if (pty_ && errno == EIO) return true;  // the far end closed; noticed by the next read
    error_ = ErrorNumberFromErrno(errno);
    return false;
  }
  pending_at_ += static_cast<std::size_t>(n);
  bytes_sent_ += static_cast<std::uint64_t>(n);
  if (bits_per_second_ > 0) next_due_ns_ += static_cast<std::int64_t>(n) * ByteNs();
  return true;
}

bool PacedLine::Pump(int timeout_ms) {
  if (fd_ < 0) return false;
  std::int64_t now = MonotonicNs();
  if (!WriteDue(now)) return false;

  std::int64_t wait_ns = static_cast<std::int64_t>(timeout_ms) * 1'000'000;
  const bool pending = pending_at_ < pending_.size();
  if (pending && bits_per_second_ > 0) wait_ns = std::clamp<std::int64_t>(next_due_ns_ - now, 0, wait_ns);
  pollfd fds[3] = {{fd_, static_cast<short>(POLLIN | (pending && bits_per_second_ == 0 ? POLLOUT : 0)), 0},
                   {wake_fd_, POLLIN, 0},
                   {stop_fd_, POLLIN, 0}};
  const nfds_t count = stop_fd_ >= 0 ? 3 : 2;
  timespec ts{static_cast<time_t>(wait_ns / 1'000'000'000), static_cast<long>(wait_ns % 1'000'000'000)};
  const int ready = ppoll(fds, count, &ts, nullptr);
  if (ready < 0) return errno == EINTR;
  if (fds[1].revents != 0) {
    char drain[16];
    while (read(wake_fd_, drain, sizeof drain) > 0) {
    }
    return false;
  }
  if (count == 3 && fds[2].revents != 0) return false;

  now = MonotonicNs();
  if (fds[0].revents & POLLIN) {
    std::uint8_t chunk[1024];
    for (;;) {
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n > 0) {
        connected_ = true;
        bytes_received_ += static_cast<std::uint64_t>(n);
        peer_.LineReceive(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
      if (pty_ && (n == 0 || errno == EIO)) break;  // the far end closed: handled below
      error_ = n == 0 ? err::kDeviceIo : ErrorNumberFromErrno(errno);
      return false;
    }
    Queue(peer_.LineTakeOutput(), now);
  } else if (fds[0].revents & (POLLHUP | POLLERR)) {
    if (!pty_) {
      error_ = err::kDeviceIo;
      return false;
    }
    // Nobody has the pseudo-terminal open: forget the transfer and look again shortly.
    if (connected_) {
      connected_ = false;
      peer_.LineReset();
      pending_.clear();
      pending_at_ = 0;
    }
    SleepNs(std::min<std::int64_t>(static_cast<std::int64_t>(timeout_ms) * 1'000'000, 20'000'000));
    return true;
  } else if (fds[0].revents & POLLNVAL) {
    error_ = err::kBadFileNameOrNumber;
    return false;
  }
  return WriteDue(MonotonicNs());
}

int PacedLine::Run() {
  while (Pump(1000)) {
  }
  return error_;
}

}  // namespace zt

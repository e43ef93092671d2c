#include "platform/posix_serial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>

#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/os_errors.h"
#include "platform/raw_line.h"
#include "platform/write_all.h"

namespace zt {

namespace {

// How long a write may wait for room in the system's send buffer.
constexpr int kWriteWaitMs = 2000;

// A whole decimal number, nothing else.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  if (!std::all_of(text.begin(), text.end(), IsDigit)) return false;
  value = std::stoi(text);
  return true;
}

// The number at the end of a device name ("ttyUSB12" -> 12), for ordering.
int DeviceNumber(const std::string& name, std::size_t prefix) {
  int value = 0;
  return ParseNumber(name.substr(prefix), value) ? value : -1;
}

// Errors of opening a device: a device that is not there is unavailable, not a missing file.
err::ErrorCode OpenError(int e) {
  switch (e) {
    case ENOENT:
    case EWOULDBLOCK:
      return err::kDeviceUnavailable;
    default:
      return ErrorNumberFromErrno(e);
  }
}

class PosixSerialPort final : public SerialPort {
 public:
  PosixSerialPort(int fd, const termios& saved) : fd_(fd), saved_(saved) {}
  ~PosixSerialPort() override {
    // The settings the device had before, and the exclusive use ended, for whoever comes next.
    tcsetattr(fd_, TCSANOW, &saved_);
    ioctl(fd_, TIOCNXCL);
    close(fd_);
  }
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;

  err::ErrorCode Write(const std::vector<std::uint8_t>& bytes) override {
    // When the send buffer is full, wait for room, but not for ever.
    err::ErrorCode wait_error = err::kNone;
    const auto wait_for_room = [&] {
      pollfd fd{fd_, POLLOUT, 0};
      const int ready = poll(&fd, 1, kWriteWaitMs);
      if (ready == 0) {
        wait_error = err::kDeviceTimeout;
      } else if (ready < 0 && errno != EINTR) {
        wait_error = ErrorNumberFromErrno(errno);
      } else if (ready > 0 && (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        wait_error = err::kDeviceIo;
      }
      return wait_error == err::kNone;
    };
    const int e = WriteAll(fd_, bytes.data(), bytes.size(), wait_for_room);
    if (wait_error != err::kNone) return wait_error;
    return e == 0 ? err::kNone : ErrorNumberFromErrno(e);
  }

  err::ErrorCode ReadAvailable(std::vector<std::uint8_t>& out) override {
    std::uint8_t chunk[1024];
    for (;;) {
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n > 0) {
        out.insert(out.end(), chunk, chunk + n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return err::kNone;
      // A read of nothing on a line that waits for one byte: the line hung up.
      return n == 0 ? err::kDeviceIo : ErrorNumberFromErrno(errno);
    }
  }

  int Fd() const override { return fd_; }

 private:
  int fd_;
  termios saved_;
};

}  // namespace

err::ErrorCode ParseDeviceText(const std::string& device_text, SerialSettings& settings) {
  const std::string text = Upper(device_text);
  if (text.compare(0, 3, "COM") != 0) return err::kBadFileName;
  const std::size_t colon = text.find(':');
  int port = 0;
  if (!ParseNumber(text.substr(3, colon == std::string::npos ? std::string::npos : colon - 3), port) || port < 1 ||
      port > 9) {
    return err::kBadFileName;
  }
  SerialSettings parsed;
  parsed.port = port;
  if (colon != std::string::npos) {
    std::vector<std::string> fields;
    std::stringstream options(text.substr(colon + 1));
    for (std::string field; std::getline(options, field, ',');) fields.push_back(Trim(field));
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    if (!field(0).empty() && (!ParseNumber(field(0), parsed.speed) || !SupportedSpeed(parsed.speed)))
      return err::kBadFileName;
    if (!field(1).empty()) {
      if (field(1).size() != 1 || std::string("NEO").find(field(1)[0]) == std::string::npos) return err::kBadFileName;
      parsed.parity = field(1)[0];
    }
    if (!field(2).empty() && (!ParseNumber(field(2), parsed.data_bits) || parsed.data_bits < 5 || parsed.data_bits > 8))
      return err::kBadFileName;
    if (!field(3).empty() && (!ParseNumber(field(3), parsed.stop_bits) || parsed.stop_bits < 1 || parsed.stop_bits > 2))
      return err::kBadFileName;
  }
  settings = parsed;
  return err::kNone;
}

std::vector<std::string> UsbSerialAdapters(const std::string& device_root) {
  // ttyUSB devices before ttyACM devices, each kind by its number.
  constexpr std::array<std::string_view, 2> kPrefixes{"ttyUSB", "ttyACM"};
  struct Found {
    std::size_t kind;  // index in kPrefixes
    int number;
    std::string path;
  };
  std::vector<Found> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(device_root, error)) {
    const std::string name = entry.path().filename().string();
    for (std::size_t kind = 0; kind < kPrefixes.size(); ++kind) {
      const std::string_view prefix = kPrefixes[kind];
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      const int number = DeviceNumber(name, prefix.size());
      if (number >= 0) found.push_back({kind, number, entry.path().string()});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.kind != b.kind ? a.kind < b.kind : a.number < b.number; });
  std::vector<std::string> paths;
  for (const Found& f : found) paths.push_back(f.path);
  return paths;
}

std::string PosixSerialPorts::DevicePath(int port) const {
  if (platform_ != nullptr) {
    const auto named = platform_->Env("ZT5307_COM" + std::to_string(port));
    if (named && !named->empty()) return *named;
  }
  const std::vector<std::string> adapters = UsbSerialAdapters(device_root_);
  if (port >= 1 && static_cast<std::size_t>(port) <= adapters.size())
    return adapters[static_cast<std::size_t>(port - 1)];
  return device_root_ + "/ttyS" + std::to_string(port - 1);
}

err::ErrorCode PosixSerialPorts::Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) {
  SerialSettings settings;
  if (const err::ErrorCode status = ParseDeviceText(device_text, settings); status != err::kNone) return status;
  const std::string path = DevicePath(settings.port);

  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenError(errno);
  auto fail = [fd](err::ErrorCode status) {
    close(fd);
    return status;
  };
  if (!isatty(fd)) return fail(err::kDeviceUnavailable);
  // Two locks: the advisory lock holds against every program that asks for it (and against a
  // privileged one, which the tty's own exclusive mode lets through); the exclusive mode holds
  // against programs that simply open the device.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return fail(OpenError(errno));
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) return fail(err::kDeviceUnavailable);
  if (ioctl(fd, TIOCEXCL) != 0) return fail(OpenError(errno));
  const err::ErrorCode status =
      MakeRawLine(fd, LineFormat{settings.speed, settings.parity, settings.data_bits, settings.stop_bits});
  if (status != err::kNone) {
    ioctl(fd, TIOCNXCL);
    return fail(status);
  }
  port = std::make_unique<PosixSerialPort>(fd, saved);
  return err::kNone;
}

}  // namespace zt

#include "platform/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "core/text.h"
#include "platform/atomic_file.h"
#include "platform/directory_search.h"
#include "platform/dos_paths.h"
#include "platform/os_errors.h"
#include "platform/path_names.h"
#include "platform/platform.h"
#include "platform/write_all.h"

namespace zt {

namespace {

constexpr std::size_t kReadChunk = 65536;
const std::string kNullDevice = "/dev/null";

// "COM1:...", "com2", "COM1: 4800,N,8,1": a serial device text.
bool IsSerialDevice(const std::string& name) {
  const std::string upper = Upper(name);
  if (upper.compare(0, 3, "COM") != 0 || upper.size() < 4) return false;
  std::size_t i = 3;
  while (i < upper.size() && IsDigit(upper[i])) ++i;
  return i > 3 && (i == upper.size() || upper[i] == ':');
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing file is 53 when its directory exists, else 76.
int OpenError(int e, const std::string& path) {
  if (e == ENOENT) return IsDirectory(FolderOfPath(path)) ? err::kFileNotFound : err::kPathNotFound;
  return ErrorNumberFromErrno(e);
}

int CloseFd(int fd) {
  if (fd < 0) return 0;
  if (close(fd) != 0 && errno != EINTR) return ErrorNumberFromErrno(errno);
  return 0;
}

}  // namespace

OpenFile::~OpenFile() {
  if (mode_ == OpenMode::kOutput) {
    Discard();
  } else {
    Close();
  }
}

OpenFile::OpenFile(OpenFile&& other) noexcept { *this = std::move(other); }

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this == &other) return *this;
  if (IsOpen()) Discard();
  mode_ = std::exchange(other.mode_, std::nullopt);
  fd_ = std::exchange(other.fd_, -1);
  port_ = std::move(other.port_);
  atomic_ = std::move(other.atomic_);
  first_write_error_ = other.first_write_error_;
  last_error_ = other.last_error_;
  buffer_ = std::move(other.buffer_);
  buffer_pos_ = other.buffer_pos_;
  at_end_ = other.at_end_;
  skip_line_feed_ = other.skip_line_feed_;
  other.Reset();
  return *this;
}

void OpenFile::Reset() {
  mode_.reset();
  fd_ = -1;
  port_.reset();
  atomic_.reset();
  first_write_error_ = 0;
  buffer_.clear();
  buffer_pos_ = 0;
  at_end_ = false;
  skip_line_feed_ = false;
}

int OpenFile::Fail(int error) {
  last_error_ = error;
  return error;
}

bool OpenFile::Fill() {
  buffer_.resize(kReadChunk);
  buffer_pos_ = 0;
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      buffer_.resize(static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    buffer_.clear();
    if (n < 0) {
      Fail(ErrorNumberFromErrno(errno));
    } else {
      at_end_ = true;
    }
    return false;
  }
}

OpenFile::Line OpenFile::ReadLine(std::string& line, std::size_t max_length) {
  line.clear();
  if (mode_ != OpenMode::kInput || fd_ < 0) {
    Fail(err::kBadFileNameOrNumber);
    return Line::kError;
  }
  bool any = false;
  for (;;) {
    if (at_end_) return any ? Line::kRead : Line::kEnd;
    if (buffer_pos_ >= buffer_.size() && !Fill()) {
      if (!at_end_) return Line::kError;
      continue;
    }
    if (skip_line_feed_) {
      skip_line_feed_ = false;
      if (buffer_[buffer_pos_] == '\n') {
        ++buffer_pos_;
        continue;
      }
    }
    // Take the run of ordinary characters at once, then look at what ended it.
    std::size_t end = buffer_pos_;
    while (end < buffer_.size() && buffer_[end] != '\n' && buffer_[end] != '\r' && buffer_[end] != '\x1a') ++end;
    if (end > buffer_pos_) {
      any = true;
      const std::size_t run = end - buffer_pos_;
      const std::size_t room = max_length - std::min(max_length, line.size());
      if (run > room) {
        line.append(buffer_.data() + buffer_pos_, room);
        buffer_pos_ += room;
        return Line::kTooLong;
      }
      line.append(buffer_.data() + buffer_pos_, run);
      buffer_pos_ = end;
      if (end == buffer_.size()) continue;
    }
    const char c = buffer_[buffer_pos_++];
    if (c == '\x1a') {
      at_end_ = true;
      continue;
    }
    if (c == '\r') skip_line_feed_ = true;
    return Line::kRead;
  }
}

int OpenFile::Write(std::string_view bytes) {
  if (mode_ != OpenMode::kOutput && mode_ != OpenMode::kReadWrite) return Fail(err::kBadFileNameOrNumber);
  if (first_write_error_ != 0) return Fail(first_write_error_);
  if (port_) {
    const int status = port_->Write(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return status != 0 ? Fail(status) : 0;
  }
  if (const int e = WriteAll(fd_, bytes); e != 0) {
    first_write_error_ = ErrorNumberFromErrno(e);
    return Fail(first_write_error_);
  }
  return 0;
}

int OpenFile::WriteLine(std::string_view text) {
  if (mode_ != OpenMode::kOutput) return Fail(err::kBadFileNameOrNumber);
  std::string line(text);
  line += "\r\n";
  return Write(line);
}

int OpenFile::ReadAvailable(std::vector<std::uint8_t>& out) {
  if (mode_ != OpenMode::kReadWrite) return Fail(err::kBadFileNameOrNumber);
  if (port_) {
    const int status = port_->ReadAvailable(out);
    return status != 0 ? Fail(status) : 0;
  }
  std::vector<std::uint8_t> chunk(kReadChunk);
  for (;;) {
    const ssize_t n = read(fd_, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN ? 0 : Fail(ErrorNumberFromErrno(errno));
    out.insert(out.end(), chunk.begin(), chunk.begin() + n);
    return 0;
  }
}

int OpenFile::Close() {
  if (!IsOpen()) return 0;
  int status = first_write_error_;
  if (atomic_) {
    // The file's descriptor is the new version's: it takes the old file's place only whole.
    if (status == 0) {
      status = atomic_->Commit();
    } else {
      atomic_->Abandon();
    }
  } else {
    const int close_status = CloseFd(fd_);
    if (status == 0) status = close_status;
  }
  fd_ = -1;
  Reset();
  return status != 0 ? Fail(status) : 0;
}

void OpenFile::Discard() {
  if (!IsOpen()) return;
  if (atomic_) {
    atomic_->Abandon();
  } else {
    CloseFd(fd_);
  }
  fd_ = -1;
  Reset();
}

int OpenFileByMode(Platform& platform, const std::string& name, OpenMode mode, OpenFile& file) {
  if (file.IsOpen()) file.Discard();
  file.last_error_ = 0;

  if (IsSerialDevice(name)) {
    if (mode != OpenMode::kReadWrite) return file.Fail(err::kPathFileAccess);
    std::unique_ptr<SerialPort> port;
    const int status = platform.serial.Open(name, port);
    if (status != 0) return file.Fail(status);
    if (!port) return file.Fail(err::kDeviceUnavailable);
    file.port_ = std::move(port);
    file.mode_ = OpenMode::kReadWrite;
    return 0;
  }

  std::string path;
  if (!ToSystemPath(name, path)) return file.Fail(err::kDeviceUnavailable);  // a drive other than C:
  if (path.empty() || path.back() == '/') return file.Fail(path.empty() ? err::kBadFileName : err::kPathFileAccess);
  if (Upper(LastNameOfPath(path)) == "NUL") path = kNullDevice;
  path = ResolvePathCase(path);

  if (mode == OpenMode::kInput) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return file.Fail(OpenError(errno, path));
    // Judged on what was opened, not by its name: only a regular file (or the null device)
    // can be read without waiting for another program, or typing, to feed it.
    struct stat st {};
    if (fstat(fd, &st) != 0 || (!S_ISREG(st.st_mode) && path != kNullDevice)) {
      close(fd);
      return file.Fail(err::kPathFileAccess);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.fd_ = fd;
    file.mode_ = OpenMode::kInput;
    return 0;
  }

  if (mode == OpenMode::kReadWrite) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return file.Fail(OpenError(errno, path));
    file.fd_ = fd;
    file.mode_ = OpenMode::kReadWrite;
    return 0;
  }

  // Output: the null device takes anything; anything else is a regular file written whole
  // through a new version beside it, never in place.
  if (path == kNullDevice) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return file.Fail(OpenError(errno, path));
    file.fd_ = fd;
    file.mode_ = OpenMode::kOutput;
    return 0;
  }
  auto atomic = std::make_unique<AtomicFile>();
  if (const int status = atomic->Begin(path); status != 0) return file.Fail(status);
  file.fd_ = atomic->Fd();
  file.atomic_ = std::move(atomic);
  file.mode_ = OpenMode::kOutput;
  return 0;
}

}  // namespace zt

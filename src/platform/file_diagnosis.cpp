#include "platform/file_diagnosis.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zt {

namespace {

std::string SystemText(int error) { return std::generic_category().message(error); }

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string WhyNotReadable(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return SystemText(errno);
  struct stat st {};
  const bool directory = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  close(fd);
  return directory ? SystemText(EISDIR) : "";
}

std::string WhyNotWritable(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return SystemText(EISDIR);
    if (access(path.c_str(), W_OK) != 0) return SystemText(errno);
  }
  // The new file is made beside the old one, so the folder must take new files.
  if (access(DirectoryOf(path).c_str(), W_OK | X_OK) != 0) return SystemText(errno);
  return "";
}

std::string WhyNotOpenable(const std::string& device_path) {
  const int fd = open(device_path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return SystemText(errno);
  std::string why;
  if (!isatty(fd)) {
    why = SystemText(ENOTTY);
  } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    why = SystemText(EBUSY);  // another program holds the line
  }
  close(fd);
  return why;
}

}  // namespace zt

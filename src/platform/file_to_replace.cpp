#include "platform/file_to_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/directory_search.h"
#include "platform/dos_paths.h"
#include "platform/os_errors.h"
#include "platform/path_names.h"

namespace zt {

int ReadFileToReplace(const std::string& name, std::string& contents, std::string& system_path) {
  std::string path;
  if (!ToSystemPath(name, path) || path.empty() || path.back() == '/') return err::kFileNotFound;
  if (Upper(LastNameOfPath(path)) == "NUL") return err::kFileNotFound;
  path = ResolvePathCase(path);
  const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? err::kFileNotFound : ErrorNumberFromErrno(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return err::kFileNotFound;
  }
  contents.clear();
  char buffer[8192];
  int status = 0;
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      contents.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      status = ErrorNumberFromErrno(errno);
      break;
    }
  }
  close(fd);
  if (status == 0) system_path = path;
  return status;
}

}  // namespace zt

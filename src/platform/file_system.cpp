#include "platform/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/directory_search.h"
#include "platform/os_errors.h"

namespace zt {

err::ErrorCode CurrentDirectory(std::string& directory) {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return errno == ENOENT ? err::kPathNotFound : ErrorNumberFromErrno(errno);
    buffer.resize(buffer.size() * 2);
  }
  directory = buffer.data();
  return err::kNone;
}

err::ErrorCode ChangeDirectory(const std::string& directory) {
  if (chdir(directory.c_str()) == 0) return err::kNone;
  return errno == ENOENT ? err::kPathNotFound : ErrorNumberFromErrno(errno);
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st {};
  return stat(ResolvePathCase(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace zt

#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/error_numbers.h"
#include "platform/atomic_file.h"
#include "platform/os_errors.h"
#include "platform/platform.h"
#include "platform/write_all.h"

namespace zt {

namespace {
// Makes one folder with mode 0700; an existing folder is kept as it is.
int MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0) return 0;
  const int e = errno;
  struct stat st {};
  if (e == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
  return e == EEXIST ? err::kPathFileAccess : ErrorNumberFromErrno(e);
}

// Every folder of an absolute path, made where missing.
int MakeFolders(const std::string& path) {
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    if (const int status = MakeFolder(path.substr(0, at)); status != 0) return status;
  }
  return MakeFolder(path);
}

}  // namespace

int PrivateStateFolder(const Platform& platform, const std::string& leaf, std::string& folder) {
  std::string state;
  if (const auto xdg = platform.Env("XDG_STATE_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
    state = *xdg;
  } else if (const auto home = platform.Env("HOME"); home && !home->empty() && (*home)[0] == '/') {
    state = *home + "/.local/state";
  } else {
    return err::kPathNotFound;
  }
  while (state.size() > 1 && state.back() == '/') state.pop_back();
  folder = state + "/zt5307/" + leaf;
  return MakeFolders(folder);
}

int WritePrivateFile(const std::string& path, std::string_view contents) {
  AtomicFile file;
  if (const int status = file.Begin(path, AtomicFileOptions{.replace = false, .private_file = true}); status != 0) {
    return status;
  }
  if (const int e = WriteAll(file.Fd(), contents); e != 0) {
    file.Abandon();
    return ErrorNumberFromErrno(e);
  }
  return file.Commit();
}

int WriteNewPrivateFile(const std::string& folder, const std::string& stem, std::string_view contents,
                        std::string& written) {
  for (int n = 1;; ++n) {
    const std::string path = folder + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".RMX";
    const int status = WritePrivateFile(path, contents);
    if (status == err::kFileAlreadyLength) continue;
    if (status == 0) written = path;
    return status;
  }
}

}  // namespace zt

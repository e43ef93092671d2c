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

// The folder as ssh accepts its own: a directory itself (not through a link), the user's, and
// writable by nobody else.
FolderRefusal::Kind JudgeFolder(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return FolderRefusal::Kind::kNotFolder;
  if (S_ISLNK(st.st_mode)) return FolderRefusal::Kind::kLink;
  if (!S_ISDIR(st.st_mode)) return FolderRefusal::Kind::kNotFolder;
  if (st.st_uid != geteuid()) return FolderRefusal::Kind::kOtherOwner;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return FolderRefusal::Kind::kOpenToOthers;
  return FolderRefusal::Kind::kNone;
}

}  // namespace

// The fix comes first, so that a message line too short for the whole text still shows it.
std::string FolderRefusalText(const FolderRefusal& refusal, const std::string& shown) {
  switch (refusal.kind) {
    case FolderRefusal::Kind::kLink:
      return "rm " + shown + ": a link, not a folder";
    case FolderRefusal::Kind::kNotFolder:
      return "rm " + shown + ": not a folder";
    case FolderRefusal::Kind::kOtherOwner:
      return shown + " is not yours";
    case FolderRefusal::Kind::kOpenToOthers:
      return "chmod 700 " + shown + ": open to others";
    case FolderRefusal::Kind::kNone:
      break;
  }
  return shown;
}

int PrivateStateFolder(const Platform& platform, const std::string& leaf, std::string& folder, FolderRefusal* refusal) {
  std::string state;
  if (const auto xdg = platform.Env("XDG_STATE_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
    state = *xdg;
  } else if (const auto home = platform.Env("HOME"); home && !home->empty() && (*home)[0] == '/') {
    state = *home + "/.local/state";
  } else {
    return err::kPathNotFound;
  }
  while (state.size() > 1 && state.back() == '/') state.pop_back();
  const std::string own = state + "/zt5307";
  folder = own + "/" + leaf;
  // Each of the program's own folders is judged before anything is made inside it; a link or
  // a file in the way is refused by name.
  const std::string* const folders[] = {&own, &folder};
  for (const std::string* path_of : folders) {
    const std::string& path = *path_of;
    const int status = path_of == &own ? MakeFolders(path) : MakeFolder(path);
    struct stat st {};
    if (status != 0 && (status != err::kPathFileAccess || lstat(path.c_str(), &st) != 0)) return status;
    if (const FolderRefusal::Kind kind = JudgeFolder(path); kind != FolderRefusal::Kind::kNone) {
      if (refusal != nullptr) *refusal = FolderRefusal{kind, path};
      return err::kPathFileAccess;
    }
  }
  return 0;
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

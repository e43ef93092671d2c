#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/error_numbers.h"
#include "platform/os_errors.h"
#include "platform/path_names.h"
#include "platform/signal_kinds.h"
#include "platform/temporary_paths.h"

namespace zt {

namespace {

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The file a chain of symbolic links ends at, whether it exists or not.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    target[n] = '\0';
    path = target[0] == '/' ? std::string(target) : FolderOfPath(path) + "/" + target;
  }
  return path;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // best effort: the new name is already in place
  close(fd);
}

// The signals that end the program; while a file is being written they wait.
sigset_t EndingSignals() {
  sigset_t set = SignalsOfKind(SignalKind::kEnding);
  sigaddset(&set, SIGPIPE);
  return set;
}

}  // namespace

int AtomicFile::Begin(const std::string& path, const AtomicFileOptions& options) {
  Abandon();
  // A private file is made where it is named: a link planted at its name is not followed.
  std::string target = options.private_file ? path : FollowLinks(path);
  struct stat st {};
  const bool exists = (options.private_file ? lstat(target.c_str(), &st) : stat(target.c_str(), &st)) == 0;
  if (exists && options.private_file && !options.replace) return err::kFileAlreadyLength;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return err::kPathFileAccess;  // a directory, a device, a pipe
    if (!options.replace) return err::kFileAlreadyLength;
    if (access(target.c_str(), W_OK) != 0) return ErrorNumberFromErrno(errno);
    char real[PATH_MAX];
    if (realpath(target.c_str(), real) != nullptr) target = real;
  }

  const sigset_t ending = EndingSignals();
  signals_held_ = pthread_sigmask(SIG_BLOCK, &ending, &saved_mask_) == 0;

  std::string temp = FolderOfPath(target) + "/." + LastNameOfPath(target) + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) {
    const int e = errno;
    ReleaseSignals();
    return e == ENOENT ? err::kPathNotFound : ErrorNumberFromErrno(e);
  }
  if (exists) {
    // Only an owner may pass on set-id bits; without the old owner the new file keeps ours.
    const bool same_owner = fchown(fd, st.st_uid, st.st_gid) == 0;
    fchmod(fd, st.st_mode & (same_owner ? 07777 : 0777));
  } else if (!options.private_file) {
    fchmod(fd, static_cast<mode_t>(0666 & ~CurrentUmask()));
  }
  fd_ = fd;
  temp_ticket_ = temporary_paths::Remember(temp);
  temp_path_ = temp;
  target_path_ = target;
  replace_ = options.replace;
  return 0;
}

int AtomicFile::Commit() {
  if (fd_ < 0) return err::kBadFileNameOrNumber;
  int status = fsync(fd_) == 0 ? 0 : ErrorNumberFromErrno(errno);
  if (close(fd_) != 0 && status == 0 && errno != EINTR) status = ErrorNumberFromErrno(errno);
  fd_ = -1;
  if (status == 0) {
    if (replace_) {
      if (rename(temp_path_.c_str(), target_path_.c_str()) != 0) status = ErrorNumberFromErrno(errno);
    } else if (link(temp_path_.c_str(), target_path_.c_str()) != 0) {
      // link() takes the name only when it is free, in one step.
      status = errno == EEXIST ? err::kFileAlreadyLength : ErrorNumberFromErrno(errno);
    }
  }
  if (status != 0 || !replace_) unlink(temp_path_.c_str());
  ForgetTemporary();
  if (status == 0) SyncFolder(FolderOfPath(target_path_));
  ReleaseSignals();
  return status;
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) unlink(temp_path_.c_str());
  ForgetTemporary();
  ReleaseSignals();
}

void AtomicFile::ForgetTemporary() {
  temporary_paths::Forget(temp_ticket_);
  temp_ticket_ = -1;
  temp_path_.clear();
}

void AtomicFile::ReleaseSignals() {
  if (!signals_held_) return;
  signals_held_ = false;
  pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);  // a signal that waited is handled now
}

}  // namespace zt

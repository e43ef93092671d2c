// The one way the program writes a file for the user (a saved clone file, a backup of a read,
// recovered changes): the new contents go to a temporary file beside the target, are flushed
// to the disk, and only then take the target's name. The name so always holds either the old
// file or the whole new one. Signals that would end the program wait until the file is done,
// and a crash removes the temporary file (it is noted in temporary_paths), so none is left.
#pragma once

#include <signal.h>

#include <string>

namespace zt {

struct AtomicFileOptions {
  // Take the place of a file of that name (keeping its permissions), or only take a free name.
  bool replace = true;
  // A new file is readable by the user alone (0600) instead of as the umask allows, and made
  // at the name itself: a symbolic link there is never followed.
  bool private_file = false;
};

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile() { Abandon(); }
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Makes the temporary file for the target `path` (an absolute or relative system path; a
  // symbolic link, even a dangling one, is followed so that the link stays). 0, or the error
  // number: 75 when the target is not a regular file, the directory's own error when no
  // temporary file can be made beside it (the target is never written in place).
  int Begin(const std::string& path, const AtomicFileOptions& options = {});
  bool Active() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  // Flushes and closes the temporary file and gives it the target's name. 0; 58 when the name
  // was to be free and is taken; or the error number. The temporary file is gone afterwards.
  int Commit();
  // Throws the temporary file away.
  void Abandon();

 private:
  void ReleaseSignals();
  void ForgetTemporary();

  int fd_ = -1;
  std::string temp_path_;
  int temp_ticket_ = -1;
  std::string target_path_;
  bool replace_ = true;
  bool signals_held_ = false;
  sigset_t saved_mask_{};
};

}  // namespace zt

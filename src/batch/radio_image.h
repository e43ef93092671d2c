// A memory image as the editor holds it, and clone files loaded into one as the editor's Load
// does: over the default image, then judged by the image check.
#pragma once

#include <optional>
#include <string>

#include "batch/invocation.h"
#include "clone/read_backup.h"
#include "core/memory_image.h"
#include "radio/radio_memory.h"
#include "radio/radio_state.h"

namespace zt::batch {

// The memory image with its map and the range and mode tables derived from it.
struct RadioImage {
  RadioImage() { image.LoadMemoryMap(map); }

  MemoryMap map;
  MemoryImage image;
  RadioState tables;
};

RadioMemory MemoryOf(RadioImage& radio, const Invocation& invocation, const Judgement& judgement);

// Where a load failed: the file, and its status (an error number of the editor).
struct LoadFailure {
  std::string path;
  int status = 0;
};

// Loads clone files as the editor's Load does, each over the default image as the editor holds
// it after start-up (read and checked), so a file of fewer than 126 data lines keeps the
// default image's blocks after its last line.
class CloneFileLoader {
 public:
  CloneFileLoader(const Invocation& invocation, const Judgement& judgement)
      : invocation_(invocation), judgement_(judgement) {}

  // The file's memory in `into`, not yet checked; a failure of the file or of the default image.
  std::optional<LoadFailure> Load(const std::string& path, RadioImage& into);
  // The same, and how many of the map's blocks the file held (fewer for a file that ends early).
  std::optional<LoadFailure> Load(const std::string& path, RadioImage& into, int& blocks_read);

 private:
  const Invocation& invocation_;
  Judgement judgement_;
  std::optional<RadioImage> base_;
  std::optional<LoadFailure> base_failure_;
};

// The image check on the image: its repairs, fresh tables and 0 or the number of the first
// screen at fault (80 Freq. range, 81 User ch, 82 ITUsimp ch, 83 MODE).
int CheckLoaded(RadioImage& radio, const Invocation& invocation, const Judgement& judgement);

// Saves the image as a clone file through the editor's atomic save, keeping the file it
// replaces in the backups folder first when that file differs. 0 or the error number; when the
// backup failed, nothing was written and `backup` holds its failure.
int SaveLoaded(RadioImage& radio, const Invocation& invocation, const std::string& path, BackupResult& backup);
// The message of a failed save: the failed backup when there was one, else the failed write.
std::string SaveFailureText(const Invocation& invocation, const std::string& path, int status,
                            const BackupResult& backup);
// The message of a backup that failed, naming its file or folder and the cause or the fix.
std::string BackupFailureText(const Invocation& invocation, const BackupResult& backup);

// The messages of a file or device that could not be used, naming it, with the system's
// reason where it has one and the editor's message beside it:
//   "cannot read A.RMX: No such file or directory (File not found)"
//   "A.RMX is not a clone file of this radio (Illegal format file)"
std::string ReadFailureText(const Invocation& invocation, const LoadFailure& failure);
std::string WriteFailureText(const Invocation& invocation, const std::string& path, int status);
std::string DeviceFailureText(const Invocation& invocation, const std::string& device, int status);

// The line of a file that ends before its last block: "A.RMX: only 39 of 126 blocks".
std::string ShortFileText(const std::string& path, int blocks_read, const RadioImage& radio);

}  // namespace zt::batch

// What the user changed in the memory: the steps that undo and redo walk, and the memory as
// it was last read, loaded, saved or sent, which tells whether changes would be lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/memory_image.h"

namespace zt {

// One byte of the image that a step changed, by its offset from the image's base.
struct ByteChange {
  int offset = 0;
  std::uint8_t before = 0;
  std::uint8_t after = 0;
};

// Where a step's edit was made, so undo and redo can show it; screen 0 when the step was no
// edit of a field (a Load, a read from the radio).
struct EditPlace {
  int screen_code = 0;
  int field_id = 0;
  int row = 0;  // 0-based data row
};

// The current file name as a step found it and left it (a Load, a read), so that undo puts
// back the name that belongs to the memory it puts back.
struct FileNames {
  std::string before;
  std::string after;
};

struct HistoryStep {
  std::vector<ByteChange> changes;
  EditPlace place;
  std::optional<FileNames> names;
};

struct EditHistory {
  // What the steps may take together; the oldest go first beyond it.
  static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

  std::vector<HistoryStep> steps;
  std::size_t done = 0;   // steps[0, done) can be undone, steps[done, end) redone
  std::size_t bytes = 0;  // what the steps take, as StepBytes counts it
  Bytes clean;            // the memory as it is in a file or on the radio
};

// The memory one step takes in the history.
std::size_t StepBytes(const HistoryStep& step);

// Records the change from `before` to the image as it is now as one step, with the file names
// when given (nothing when neither the memory nor the name changed); what could be redone is
// dropped. The oldest steps go while the history would take more than kMaxBytes.
void RecordStep(EditHistory& history, const Bytes& before, const MemoryImage& image, EditPlace place = {},
                std::optional<FileNames> names = std::nullopt);
// Takes back the last step done, or does again the next one undone; null when there is none,
// else the step, whose place tells where the edit was.
const HistoryStep* Undo(EditHistory& history, MemoryImage& image);
const HistoryStep* Redo(EditHistory& history, MemoryImage& image);

// The memory is now in a file or on the radio.
inline void MarkClean(EditHistory& history, const MemoryImage& image) { history.clean = image.Raw(); }
// True when the memory holds changes that are in no file and not on the radio.
inline bool HasUnsavedChanges(const EditHistory& history, const MemoryImage& image) {
  return image.Raw() != history.clean;
}

}  // namespace zt

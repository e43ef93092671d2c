// What the user changed in the memory: the steps that undo and redo walk, and the memory as
// it was last read, loaded, saved or sent, which tells whether changes would be lost.
#pragma once

#include <cstddef>
#include <cstdint>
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

struct HistoryStep {
  std::vector<ByteChange> changes;
  EditPlace place;
};

struct EditHistory {
  static constexpr std::size_t kMaxSteps = 10000;

  std::vector<HistoryStep> steps;
  std::size_t done = 0;  // steps[0, done) can be undone, steps[done, end) redone
  Bytes clean;           // the memory as it is in a file or on the radio
};

// Records the change from `before` to the image as it is now as one step (nothing when they
// are equal); what could be redone is dropped. The oldest steps go beyond kMaxSteps.
void RecordStep(EditHistory& history, const Bytes& before, const MemoryImage& image, EditPlace place = {});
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

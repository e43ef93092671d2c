#include "core/edit_history.h"

namespace zt {

void RecordStep(EditHistory& history, const Bytes& before, const MemoryImage& image, EditPlace place) {
  const Bytes& after = image.Raw();
  HistoryStep step;
  step.place = place;
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
    if (before[i] != after[i]) step.changes.push_back({static_cast<int>(i), before[i], after[i]});
  }
  if (step.changes.empty()) return;
  history.steps.resize(history.done);
  history.steps.push_back(std::move(step));
  if (history.steps.size() > EditHistory::kMaxSteps) history.steps.erase(history.steps.begin());
  history.done = history.steps.size();
}

const HistoryStep* Undo(EditHistory& history, MemoryImage& image) {
  if (history.done == 0) return nullptr;
  const HistoryStep& step = history.steps[--history.done];
  for (const ByteChange& change : step.changes) image.WriteByte(image.Base() + change.offset, change.before);
  return &step;
}

const HistoryStep* Redo(EditHistory& history, MemoryImage& image) {
  if (history.done == history.steps.size()) return nullptr;
  const HistoryStep& step = history.steps[history.done++];
  for (const ByteChange& change : step.changes) image.WriteByte(image.Base() + change.offset, change.after);
  return &step;
}

}  // namespace zt

#include "core/edit_history.h"

namespace zt {

std::size_t StepBytes(const HistoryStep& step) {
  std::size_t bytes = sizeof(HistoryStep) + step.changes.size() * sizeof(ByteChange);
  if (step.names) bytes += step.names->before.size() + step.names->after.size();
  return bytes;
}

void RecordStep(EditHistory& history, const Bytes& before, const MemoryImage& image, EditPlace place,
                std::optional<FileNames> names) {
  const Bytes& after = image.Raw();
  HistoryStep step;
  step.place = place;
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
    if (before[i] != after[i]) step.changes.push_back({static_cast<int>(i), before[i], after[i]});
  }
  const bool renamed = names && names->before != names->after;
  if (step.changes.empty() && !renamed) return;
  step.names = std::move(names);
  for (std::size_t i = history.done; i < history.steps.size(); ++i) history.bytes -= StepBytes(history.steps[i]);
  history.steps.resize(history.done);
  history.bytes += StepBytes(step);
  history.steps.push_back(std::move(step));
  // The oldest steps go first; the newest always stays.
  std::size_t dropped = 0;
  while (history.bytes > EditHistory::kMaxBytes && dropped + 1 < history.steps.size()) {
    history.bytes -= StepBytes(history.steps[dropped]);
    ++dropped;
  }
  history.steps.erase(history.steps.begin(), history.steps.begin() + static_cast<std::ptrdiff_t>(dropped));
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

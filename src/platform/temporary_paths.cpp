#include "platform/temporary_paths.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace zt::temporary_paths {

namespace {

// A program writes one file at a time; a few slots leave room for nested writes.
constexpr int kSlots = 8;

// A slot's path is complete before it is marked in use, and its mark goes before the path is
// touched again, so a handler never reads a path half written.
struct Slot {
  std::atomic<int> state{0};  // 0 free, 1 being filled, 2 in use
  char path[PATH_MAX] = {};
};

Slot* Slots() {
  static Slot slots[kSlots];
  return slots;
}

}  // namespace

int Remember(const std::string& path) {
  if (path.empty() || path.size() >= PATH_MAX) return -1;
  Slot* slots = Slots();
  for (int i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (!slots[i].state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].state.store(2);
    return i;
  }
  return -1;
}

void Forget(int ticket) {
  if (ticket < 0 || ticket >= kSlots) return;
  Slots()[ticket].state.store(0);
}

void RemoveAll() {
  Slot* slots = Slots();
  for (int i = 0; i < kSlots; ++i) {
    if (slots[i].state.load() == 2) unlink(slots[i].path);
  }
}

}  // namespace zt::temporary_paths

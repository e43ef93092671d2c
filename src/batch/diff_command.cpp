// diff: the fields two clone files show differently, and the bytes no field shows.
#include "batch/commands.h"
#include "batch/difference_output.h"
#include "batch/radio_image.h"
#include "radio/memory_comparison.h"

namespace zt::batch {

int RunDiff(Invocation& invocation, const Judgement& judgement, const std::string& file_a, const std::string& file_b,
            bool json, bool bytes) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage a;
  RadioImage b;
  for (auto [file, radio] : {std::pair{&file_a, &a}, std::pair{&file_b, &b}}) {
    int blocks_read = 0;
    if (auto failure = loader.Load(*file, *radio, blocks_read)) {
      invocation.Error(ReadFailureText(invocation, *failure));
      return exit_status::kFileOrDevice;
    }
    // Blocks after a file's end would be the default image's, compared as if they were its own.
    if (blocks_read < static_cast<int>(radio->map.blocks.size())) {
      invocation.Error(ShortFileText(*file, blocks_read, *radio));
      return exit_status::kNegative;
    }
    // Both as the editor holds them after a load, and as a write would send them.
    CheckLoaded(*radio, invocation, judgement);
  }

  const MemoryComparison comparison =
      CompareMemories(MemoryOf(a, invocation, judgement), MemoryOf(b, invocation, judgement), bytes);
  PrintDifferences(invocation.out, comparison, json, bytes);
  return comparison.Equal() ? exit_status::kSuccess : exit_status::kNegative;
}

}  // namespace zt::batch

// check: each clone file's verdict of the image check, with the fields the screens mark as bad.
#include <algorithm>

#include "batch/commands.h"
#include "batch/radio_image.h"
#include "batch/tab_lines.h"
#include "core/text.h"
#include "radio/field_listing.h"

namespace zt::batch {

int RunCheck(Invocation& invocation, const Judgement& judgement, const std::vector<std::string>& files) {
  CloneFileLoader loader(invocation, judgement);
  std::vector<ScreenLabels> screens;  // read when the first illegal file needs them
  RadioImage radio;
  int status = exit_status::kSuccess;
  for (const std::string& file : files) {
    int blocks_read = 0;
    if (auto failure = loader.Load(file, radio, blocks_read)) {
      invocation.Error(ReadFailureText(invocation, *failure));
      // Without the default image no file can be judged.
      if (failure->path != file) return exit_status::kFileOrDevice;
      status = exit_status::kFileOrDevice;
      continue;
    }
    // A file that ends early would be judged on the default image's blocks after its end.
    if (blocks_read < static_cast<int>(radio.map.blocks.size())) {
      invocation.out << ShortFileText(file, blocks_read, radio) << '\n';
      status = std::max(status, exit_status::kNegative);
      continue;
    }
    const int verdict = CheckLoaded(radio, invocation, judgement);
    if (verdict == 0) {
      invocation.out << ShownSafely(file) << ": legal\n";
      continue;
    }
    invocation.out << ShownSafely(file) << ": " << LowerFirst(invocation.MessageOf(verdict)) << '\n';
    if (screens.empty()) screens = LoadScreenLabels();
    for (const ShownField& place : ShowEveryPlace(MemoryOf(radio, invocation, judgement), screens)) {
      if (place.located && place.bad)
        invocation.out << TabLine({place.ScreenName(), place.RowName(), place.ColumnName(), place.text});
    }
    status = std::max(status, exit_status::kNegative);
  }
  return status;
}

}  // namespace zt::batch

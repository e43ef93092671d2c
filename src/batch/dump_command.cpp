// dump: every field of the six screens with the text the screen shows.
#include <nlohmann/json.hpp>

#include "batch/commands.h"
#include "batch/radio_image.h"
#include "batch/tab_lines.h"
#include "radio/field_listing.h"

namespace zt::batch {

int RunDump(Invocation& invocation, const Judgement& judgement, const std::string& file, bool json) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage radio;
  int blocks_read = 0;
  if (auto failure = loader.Load(file, radio, blocks_read)) {
    invocation.Error(ReadFailureText(invocation, *failure));
    return exit_status::kFileOrDevice;
  }
  // The blocks after the file's end would be the default image's, shown as if they were its own.
  if (blocks_read < static_cast<int>(radio.map.blocks.size())) {
    invocation.Error(ShortFileText(file, blocks_read, radio));
    return exit_status::kNegative;
  }
  CheckLoaded(radio, invocation, judgement);  // the memory the screens show after a load

  const std::vector<ScreenLabels> screens = LoadScreenLabels();
  nlohmann::ordered_json fields = nlohmann::ordered_json::array();
  for (const ShownField& place : ShowEveryPlace(MemoryOf(radio, invocation, judgement), screens)) {
    if (!place.located) continue;
    if (json) {
      fields.push_back({{"screen", place.ScreenName()},
                        {"row", place.RowName()},
                        {"column", place.ColumnName()},
                        {"text", place.text},
                        {"bad", place.bad}});
    } else {
      invocation.out << TabLine({place.ScreenName(), place.RowName(), place.ColumnName(), place.text});
    }
  }
  if (json) invocation.out << fields.dump(2) << '\n';
  return exit_status::kSuccess;
}

}  // namespace zt::batch

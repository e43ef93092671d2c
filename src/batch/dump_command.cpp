// dump: every field of the six screens with the text the screen shows.
#include <nlohmann/json.hpp>

#include "batch/commands.h"
#include "batch/field_listing.h"
#include "batch/radio_image.h"
#include "batch/tab_lines.h"

namespace zt::batch {

int RunDump(Session& session, const Judgement& judgement, const std::string& file, bool json) {
  CloneFileLoader loader(session, judgement);
  RadioImage radio;
  if (auto failure = loader.Load(file, radio)) {
    session.Error(ReadFailureText(session, *failure));
    return exit_status::kFileOrDevice;
  }
  CheckLoaded(radio, session, judgement);  // the memory the screens show after a load

  const std::vector<ScreenLabels> screens = LoadScreenLabels();
  nlohmann::ordered_json fields = nlohmann::ordered_json::array();
  for (const ShownField& place : ShowEveryPlace(MemoryOf(radio, session, judgement), screens)) {
    if (!place.located) continue;
    if (json) {
      fields.push_back({{"screen", place.ScreenName()},
                        {"row", place.RowName()},
                        {"column", place.ColumnName()},
                        {"text", place.text},
                        {"bad", place.bad}});
    } else {
      session.out << TabLine({place.ScreenName(), place.RowName(), place.ColumnName(), place.text});
    }
  }
  if (json) session.out << fields.dump(2) << '\n';
  return exit_status::kSuccess;
}

}  // namespace zt::batch

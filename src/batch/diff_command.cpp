// diff: the fields two clone files show differently, and the bytes no field shows.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "batch/commands.h"
#include "batch/field_coverage.h"
#include "batch/field_listing.h"
#include "batch/radio_image.h"
#include "batch/tab_lines.h"

namespace zt::batch {

namespace {

std::string Hex(int value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
  return text;
}

}  // namespace

int RunDiff(Invocation& invocation, const Judgement& judgement, const std::string& file_a, const std::string& file_b,
            bool json, bool bytes) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage a;
  RadioImage b;
  for (auto [file, radio] : {std::pair{&file_a, &a}, std::pair{&file_b, &b}}) {
    if (auto failure = loader.Load(*file, *radio)) {
      invocation.Error(ReadFailureText(invocation, *failure));
      return exit_status::kFileOrDevice;
    }
    // Both as the editor holds them after a load, and as a write would send them.
    CheckLoaded(*radio, invocation, judgement);
  }

  const std::vector<ScreenLabels> screens = LoadScreenLabels();
  const std::vector<ShownField> shown_a = ShowEveryPlace(MemoryOf(a, invocation, judgement), screens);
  const std::vector<ShownField> shown_b = ShowEveryPlace(MemoryOf(b, invocation, judgement), screens);
  nlohmann::ordered_json fields = nlohmann::ordered_json::array();
  bool differs = false;
  for (std::size_t i = 0; i < shown_a.size() && i < shown_b.size(); ++i) {
    const ShownField& in_a = shown_a[i];
    const ShownField& in_b = shown_b[i];
    if (!(in_a.located || in_b.located) || in_a.text == in_b.text) continue;
    differs = true;
    if (json) {
      fields.push_back({{"screen", in_a.ScreenName()},
                        {"row", in_a.RowName()},
                        {"column", in_a.ColumnName()},
                        {"a", in_a.text},
                        {"b", in_b.text}});
    } else {
      invocation.out << TabLine({in_a.ScreenName(), in_a.RowName(), in_a.ColumnName(), in_a.text, in_b.text});
    }
  }

  nlohmann::ordered_json unshown = nlohmann::ordered_json::array();
  if (bytes) {
    ShownBits shown;
    AddShownBits(a.image, screens, shown);
    AddShownBits(b.image, screens, shown);
    const Bytes& raw_a = a.image.Raw();
    const Bytes& raw_b = b.image.Raw();
    for (std::size_t i = 0; i < raw_a.size() && i < raw_b.size(); ++i) {
      if (((raw_a[i] ^ raw_b[i]) & ~shown[i]) == 0) continue;
      differs = true;
      const std::string address = Hex(a.image.Base() + static_cast<int>(i), 4);
      if (json) {
        unshown.push_back({{"address", address}, {"a", Hex(raw_a[i], 2)}, {"b", Hex(raw_b[i], 2)}});
      } else {
        invocation.out << TabLine({"bytes", address, Hex(raw_a[i], 2), Hex(raw_b[i], 2)});
      }
    }
  }
  if (json) {
    nlohmann::ordered_json document = {{"fields", fields}};
    if (bytes) document["bytes"] = unshown;
    invocation.out << document.dump(2) << '\n';
  }
  return differs ? exit_status::kNegative : exit_status::kSuccess;
}

}  // namespace zt::batch

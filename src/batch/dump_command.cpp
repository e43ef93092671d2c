// dump: every field of the six screens with the text the screen shows.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "batch/commands.h"
#include "batch/file_verdict.h"
#include "batch/radio_image.h"
#include "batch/tab_lines.h"
#include "core/text.h"
#include "radio/field_listing.h"

namespace zt::batch {

namespace {

nlohmann::ordered_json FieldJson(const ShownField& place) {
  return {{"screen", place.ScreenName()},
          {"row", place.RowName()},
          {"column", place.ColumnName()},
          {"text", place.text},
          {"bad", place.bad}};
}

}  // namespace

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
      fields.push_back(FieldJson(place));
    } else {
      invocation.out << TabLine({place.ScreenName(), place.RowName(), place.ColumnName(), place.text});
    }
  }
  if (json) invocation.out << fields.dump(2) << '\n';
  return exit_status::kSuccess;
}

int RunDumpFiles(Invocation& invocation, const Judgement& judgement, const std::vector<std::string>& files, bool json) {
  if (files.size() == 1) return RunDump(invocation, judgement, files.front(), json);
  FileJudge judge(invocation, judgement, true);
  const std::vector<ScreenLabels> screens = LoadScreenLabels();
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  int status = exit_status::kSuccess;
  for (const std::string& file : files) {
    std::optional<LoadFailure> failure;
    const std::optional<FileVerdict> verdict = judge.Judge(file, failure);
    if (!verdict) {
      invocation.Error(ReadFailureText(invocation, *failure));
      return exit_status::kFileOrDevice;
    }
    // Illegal data and marine faults are check's business: dump fails only where it shows nothing.
    if (!verdict->Judged()) {
      status = std::max(status, verdict->status);
      if (!json) invocation.Error(verdict->message);
    }
    nlohmann::ordered_json entry = VerdictJson(*verdict);
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    if (verdict->Judged()) {
      for (const ShownField& place : ShowEveryPlace(MemoryOf(judge.Radio(), invocation, judgement), screens)) {
        if (!place.located) continue;
        if (json) {
          fields.push_back(FieldJson(place));
        } else {
          invocation.out << TabLine({file, place.ScreenName(), place.RowName(), place.ColumnName(), place.text});
        }
      }
    }
    entry["fields"] = std::move(fields);
    if (json) entries.push_back(std::move(entry));
  }
  if (json)
    invocation.out << nlohmann::ordered_json{{"files", std::move(entries)}}.dump(2, ' ', false, kReplaceBadUtf8)
                   << '\n';
  return status;
}

}  // namespace zt::batch

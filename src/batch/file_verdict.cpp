#include "batch/file_verdict.h"

#include <algorithm>

#include "batch/commands.h"

namespace zt::batch {

std::optional<FileVerdict> FileJudge::Judge(const std::string& file, std::optional<LoadFailure>& failure) {
  FileVerdict verdict;
  verdict.name = file;
  int blocks_read = 0;
  if (auto failed = loader_.Load(file, radio_, blocks_read)) {
    if (failed->path != file) {
      failure = failed;
      return std::nullopt;
    }
    verdict.verdict = "unreadable";
    verdict.message = ReadFailureText(invocation_, *failed);
    verdict.status = exit_status::kFileOrDevice;
    return verdict;
  }
  // A file that ends early would be judged on the default image's blocks after its end.
  if (blocks_read < static_cast<int>(radio_.map.blocks.size())) {
    verdict.verdict = "short";
    verdict.message = ShortFileText(file, blocks_read, radio_);
    verdict.status = exit_status::kNegative;
    return verdict;
  }
  const int checked = CheckLoaded(radio_, invocation_, judgement_);
  if (checked == 0) {
    verdict.verdict = "legal";
  } else {
    verdict.verdict = LowerFirst(invocation_.MessageOf(checked));
    verdict.status = exit_status::kNegative;
    if (screens_.empty()) screens_ = LoadScreenLabels();
    for (const ShownField& place : ShowEveryPlace(MemoryOf(radio_, invocation_, judgement_), screens_)) {
      if (place.located && place.bad)
        verdict.bad_fields.push_back({place.ScreenName(), place.RowName(), place.ColumnName(), place.text});
    }
  }
  if (marine_) {
    verdict.marine = CheckMarine(radio_.image);
    verdict.marine_fault = std::any_of(verdict.marine.begin(), verdict.marine.end(),
                                       [](const MarineFinding& f) { return f.severity == MarineSeverity::kFault; });
  }
  return verdict;
}

nlohmann::ordered_json VerdictJson(const FileVerdict& verdict) {
  nlohmann::ordered_json entry = {{"name", verdict.name}, {"verdict", verdict.verdict}};
  if (!verdict.message.empty()) entry["message"] = verdict.message;
  nlohmann::ordered_json bad = nlohmann::ordered_json::array();
  for (const BadField& field : verdict.bad_fields) {
    bad.push_back({{"screen", field.screen}, {"row", field.row}, {"column", field.column}, {"text", field.text}});
  }
  entry["bad_fields"] = std::move(bad);
  nlohmann::ordered_json findings = nlohmann::ordered_json::array();
  for (const MarineFinding& finding : verdict.marine) {
    nlohmann::ordered_json item = {{"severity", SeverityName(finding.severity)}};
    item["channel"] = finding.channel >= 0 ? nlohmann::ordered_json(finding.channel) : nlohmann::ordered_json();
    item["frequency_khz"] =
        finding.frequency > 0 ? nlohmann::ordered_json(finding.frequency / 1000.0) : nlohmann::ordered_json();
    item["text"] = finding.text;
    findings.push_back(std::move(item));
  }
  entry["marine"] = std::move(findings);
  return entry;
}

}  // namespace zt::batch

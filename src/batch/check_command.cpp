// check: each clone file's verdict of the image check, with the fields the screens mark as bad
// and, on request, the findings of the distress-and-safety check; as lines or as one JSON
// document.
#include <algorithm>

#include "batch/commands.h"
#include "batch/file_verdict.h"
#include "batch/tab_lines.h"
#include "core/text.h"
#include "radio/field_listing.h"

namespace zt::batch {

namespace {

void WriteLines(Invocation& invocation, const FileVerdict& verdict, bool marine) {
  const std::string name = ShownSafely(verdict.name);
  if (verdict.verdict == "unreadable") {
    invocation.Error(verdict.message);
    return;
  }
  if (verdict.verdict == "short") {
    invocation.out << verdict.message << '\n';
    return;
  }
  invocation.out << name << ": " << verdict.verdict << '\n';
  for (const BadField& field : verdict.bad_fields)
    invocation.out << TabLine({field.screen, field.row, field.column, field.text});
  if (!marine) return;
  for (const MarineFinding& finding : verdict.marine)
    invocation.out << name << ": " << SeverityName(finding.severity) << ": " << FindingLine(finding) << '\n';
}

}  // namespace

int RunCheck(Invocation& invocation, const Judgement& judgement, const std::vector<std::string>& files,
             const CheckOptions& options) {
  // A JSON document always has the marine findings; only --marine makes a fault count.
  FileJudge judge(invocation, judgement, options.marine || options.json);
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  int status = exit_status::kSuccess;
  for (const std::string& file : files) {
    std::optional<LoadFailure> failure;
    const std::optional<FileVerdict> verdict = judge.Judge(file, failure);
    if (!verdict) {
      // Without the default image no file can be judged.
      invocation.Error(ReadFailureText(invocation, *failure));
      return exit_status::kFileOrDevice;
    }
    status = std::max(status, verdict->status);
    if (options.marine && verdict->marine_fault) status = std::max(status, exit_status::kNegative);
    if (options.json) {
      entries.push_back(VerdictJson(*verdict));
    } else {
      WriteLines(invocation, *verdict, options.marine);
    }
  }
  if (options.json)
    invocation.out << nlohmann::ordered_json{{"files", std::move(entries)}}.dump(2, ' ', false, kReplaceBadUtf8)
                   << '\n';
  return status;
}

}  // namespace zt::batch

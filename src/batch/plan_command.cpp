// plan: rows of a channel plan of the data folder (the ITU Radio Regulations' channels),
// ready for `import`.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "batch/commands.h"
#include "core/text.h"
#include "radio/chirp_layout.h"
#include "radio/csv.h"

namespace zt::batch {

namespace {

// The plans there are: the names of the CSV files of the folder, without ".csv".
std::vector<std::string> PlanNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".csv") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The ITU channel number a row stands for: the number the name ends in ("ITU 401", "ITU1601"),
// else its location.
int ChannelNumber(const CsvRecord& record) {
  const std::string name = record.fields.size() > 1 ? Trim(record.fields[1]) : "";
  std::size_t start = name.size();
  while (start > 0 && IsDigit(name[start - 1])) --start;
  const std::string digits = name.substr(start);
  if (!digits.empty() && digits.size() <= 6) return std::stoi(digits);
  const std::string location = record.fields.empty() ? "" : Trim(record.fields[0]);
  return !location.empty() && location.size() <= 6 && std::all_of(location.begin(), location.end(), IsDigit)
             ? std::stoi(location)
             : -1;
}

}  // namespace

int RunPlan(Invocation& invocation, const PlanRequest& request) {
  const std::string plan = request.band.empty() ? request.name : request.name + "-" + request.band;
  const std::string path = invocation.plans_directory + "/" + plan + ".csv";
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::string names;
    for (const std::string& name : PlanNames(invocation.plans_directory)) names += (names.empty() ? "" : ", ") + name;
    if (names.empty()) {
      invocation.Error("no channel plan " + ShownSafely(plan) + ": the plans folder " +
                       ShownSafely(invocation.plans_directory) + " holds none");
      return exit_status::kFileOrDevice;
    }
    invocation.Error("no channel plan " + ShownSafely(plan) + "; the plans are " + names +
                     " (a name ending in a band is given as NAME BAND: itu-duplex 4)");
    return exit_status::kUsage;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::vector<CsvRecord> records;
  CsvProblem problem;
  if (!ReadCsv(text.str(), records, problem) || records.empty()) {
    invocation.Error(ShownSafely(path) + ":" + std::to_string(problem.line) + ": " + problem.reason);
    return exit_status::kFileOrDevice;
  }

  std::string rows = CsvRecordLine(records.front().fields);
  int location = request.at.value_or(-1);
  int chosen = 0;
  for (std::size_t r = 1; r < records.size(); ++r) {
    CsvRecord record = records[r];
    const int channel = ChannelNumber(record);
    if (request.from && channel < *request.from) continue;
    if (request.to && channel > *request.to) continue;
    if (location >= 0 && !record.fields.empty()) record.fields[0] = std::to_string(location++);
    rows += CsvRecordLine(record.fields);
    ++chosen;
  }
  if (chosen == 0) {
    invocation.Error("channel plan " + ShownSafely(plan) + " has no channel from " +
                     (request.from ? std::to_string(*request.from) : "its first") + " to " +
                     (request.to ? std::to_string(*request.to) : "its last"));
    return exit_status::kNegative;
  }
  invocation.out << rows;
  return exit_status::kSuccess;
}

}  // namespace zt::batch

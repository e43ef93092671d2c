// import: the channels of a CSV applied to a clone file, written only when every value passes.
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "batch/channel_import.h"
#include "batch/commands.h"
#include "batch/radio_image.h"
#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/dos_paths.h"
#include "platform/open_file.h"
#include "radio/csv.h"

namespace zt::batch {

namespace {

// No list of 161 channels comes near this; a larger file is something else and is not read.
constexpr std::uintmax_t kMaxCsvBytes = 1024 * 1024;

enum class CsvRead { kRead, kTooLarge, kLineTooLong, kFailed };

// The file's lines joined by line feeds (the reader takes any line end), never more than the
// bound: a file larger on disk is refused before it is read, one that grows while it is read
// as soon as the text passes the bound. `status` holds the error number of a failed read.
CsvRead ReadCsvFile(Invocation& invocation, const std::string& path, std::string& text, int& status) {
  std::string system_path;
  std::error_code error;
  if (ToSystemPath(path, system_path) && std::filesystem::is_regular_file(system_path, error) &&
      std::filesystem::file_size(system_path, error) > kMaxCsvBytes && !error) {
    return CsvRead::kTooLarge;
  }
  OpenFile file;
  status = OpenFileByMode(invocation.platform, path, OpenMode::kInput, file);
  if (status != 0) return CsvRead::kFailed;
  text.clear();
  std::string line;
  for (;;) {
    const OpenFile::Line result = file.ReadLine(line);
    if (result == OpenFile::Line::kEnd) break;
    if (result == OpenFile::Line::kTooLong) return CsvRead::kLineTooLong;
    if (result != OpenFile::Line::kRead) {
      status = file.LastError() != 0 ? file.LastError() : err::kDeviceIo;
      return CsvRead::kFailed;
    }
    // The line end counts only where the file has one, so a file of exactly the bound is taken.
    if (text.size() + line.size() > kMaxCsvBytes) return CsvRead::kTooLarge;
    text += line;
    text += '\n';
  }
  status = file.Close();
  return status == 0 ? CsvRead::kRead : CsvRead::kFailed;
}

}  // namespace

int RunImport(Invocation& invocation, const Judgement& judgement, const ImportRequest& request) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage target;
  int blocks_read = 0;
  if (auto failure = loader.Load(request.file, target, blocks_read)) {
    invocation.Error(ReadFailureText(invocation, *failure));
    return exit_status::kFileOrDevice;
  }
  // The blocks after the file's end would be the default image's, written to OUT as its own.
  if (blocks_read < static_cast<int>(target.map.blocks.size())) {
    invocation.Error(ShortFileText(request.file, blocks_read, target) + "; nothing was written");
    return exit_status::kNegative;
  }
  // The values are judged as the editor judges them after the load; the other bytes of the
  // file go to OUT as they are.
  RadioImage judged = target;
  CheckLoaded(judged, invocation, judgement);

  const std::string csv_shown = ShownSafely(request.csv);
  std::string text;
  int read_status = 0;
  switch (ReadCsvFile(invocation, request.csv, text, read_status)) {
    case CsvRead::kRead:
      break;
    case CsvRead::kTooLarge:
      invocation.Error(csv_shown + ": larger than 1 MiB: not a channel list");
      return exit_status::kFileOrDevice;
    case CsvRead::kLineTooLong:
      // A line too long for any list of channels: not a CSV file of channels at all.
      invocation.Error(csv_shown + " has a line too long for a CSV file of channels (" +
                       invocation.MessageOf(err::kIllegalFormat) + ")");
      return exit_status::kFileOrDevice;
    case CsvRead::kFailed:
      invocation.Error(ReadFailureText(invocation, LoadFailure{request.csv, read_status}));
      return exit_status::kFileOrDevice;
  }
  std::vector<CsvRecord> records;
  CsvProblem problem;
  if (!ReadCsv(text, records, problem, ChannelListSeparator(text))) {
    invocation.err << csv_shown << ':' << problem.line << ": " << problem.reason << '\n';
    return exit_status::kNegative;
  }

  const ChannelImport import{MemoryOf(judged, invocation, judgement), judgement, request.replace};
  const std::vector<Refusal> refusals = ImportChannels(import, records, target.image);
  if (!refusals.empty()) {
    for (const Refusal& refusal : refusals) {
      invocation.err << csv_shown << ':' << refusal.line << ": " << refusal.column << ": " << refusal.reason << '\n';
    }
    return exit_status::kNegative;
  }
  BackupResult backup;
  if (const int status = SaveLoaded(target, invocation, request.out, backup); status != 0) {
    invocation.Error(SaveFailureText(invocation, request.out, status, backup));
    return exit_status::kFileOrDevice;
  }
  RadioImage written = target;
  if (const int verdict = CheckLoaded(written, invocation, judgement); verdict != 0) {
    invocation.Error("note: " + ShownSafely(request.out) + " holds " + LowerFirst(invocation.MessageOf(verdict)));
  }
  return exit_status::kSuccess;
}

}  // namespace zt::batch

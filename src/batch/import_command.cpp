// import: the channels of a CSV applied to a clone file, written only when every value passes.
#include "batch/channel_import.h"
#include "batch/commands.h"
#include "batch/csv.h"
#include "batch/radio_image.h"
#include "core/error_numbers.h"
#include "platform/open_file.h"

namespace zt::batch {

namespace {

// The file's lines joined by line feeds (the reader takes any line end); 0 or the error number.
int ReadTextFile(Invocation& invocation, const std::string& path, std::string& text) {
  OpenFile file;
  if (const int status = OpenFileByMode(invocation.platform, path, OpenMode::kInput, file); status != 0) return status;
  text.clear();
  std::string line;
  for (;;) {
    const OpenFile::Line result = file.ReadLine(line);
    if (result == OpenFile::Line::kEnd) break;
    if (result != OpenFile::Line::kRead) {
      const int status = result == OpenFile::Line::kTooLong ? err::kIllegalFormat : file.LastError();
      return status != 0 ? status : err::kDeviceIo;
    }
    text += line;
    text += '\n';
  }
  return file.Close();
}

}  // namespace

int RunImport(Invocation& invocation, const Judgement& judgement, const ImportRequest& request) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage target;
  if (auto failure = loader.Load(request.file, target)) {
    invocation.Error(ReadFailureText(invocation, *failure));
    return exit_status::kFileOrDevice;
  }
  // The values are judged as the editor judges them after the load; the other bytes of the
  // file go to OUT as they are.
  RadioImage judged = target;
  CheckLoaded(judged, invocation, judgement);

  std::string text;
  if (const int status = ReadTextFile(invocation, request.csv, text); status != 0) {
    // A line too long for any list of channels: not a CSV file of channels at all.
    invocation.Error(status == err::kIllegalFormat ? request.csv + " has a line too long for a CSV file of channels (" +
                                                         invocation.MessageOf(status) + ")"
                                                   : ReadFailureText(invocation, LoadFailure{request.csv, status}));
    return exit_status::kFileOrDevice;
  }
  std::vector<CsvRecord> records;
  CsvProblem problem;
  if (!ReadCsv(text, records, problem)) {
    invocation.err << request.csv << ':' << problem.line << ": " << problem.reason << '\n';
    return exit_status::kNegative;
  }

  const ChannelImport import{MemoryOf(judged, invocation, judgement), judgement, request.replace};
  const std::vector<Refusal> refusals = ImportChannels(import, records, target.image);
  if (!refusals.empty()) {
    for (const Refusal& refusal : refusals) {
      invocation.err << request.csv << ':' << refusal.line << ": " << refusal.column << ": " << refusal.reason << '\n';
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
    invocation.Error("note: " + request.out + " holds " + LowerFirst(invocation.MessageOf(verdict)));
  }
  return exit_status::kSuccess;
}

}  // namespace zt::batch

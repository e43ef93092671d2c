// export: the user channels the User ch screen shows, as CSV in CHIRP's generic layout.
#include "batch/commands.h"
#include "batch/radio_image.h"
#include "core/command_codes.h"
#include "core/text.h"
#include "platform/open_file.h"
#include "radio/chirp_layout.h"
#include "radio/csv.h"
#include "radio/field_directory.h"
#include "radio/user_channels.h"

namespace zt::batch {

namespace {

// Writes the whole text through the editor's atomic file writing; 0 or the error number.
int WriteTextFile(Invocation& invocation, const std::string& path, const std::string& text) {
  const DeferredInterrupts deferred(invocation);
  OpenFile file;
  int status = OpenFileByMode(invocation.platform, path, OpenMode::kOutput, file);
  if (status != 0) return status;
  status = file.Write(text);
  if (status != 0) {
    file.Discard();
    return status;
  }
  return file.Close();
}

}  // namespace

int RunExport(Invocation& invocation, const Judgement& judgement, const std::string& file,
              const std::optional<std::string>& out) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage radio;
  int blocks_read = 0;
  if (auto failure = loader.Load(file, radio, blocks_read)) {
    invocation.Error(ReadFailureText(invocation, *failure));
    return exit_status::kFileOrDevice;
  }
  // The channels after the file's end would be the default image's, exported as its own.
  if (blocks_read < static_cast<int>(radio.map.blocks.size())) {
    invocation.Error(ShortFileText(file, blocks_read, radio));
    return exit_status::kNegative;
  }
  CheckLoaded(radio, invocation, judgement);

  std::string text = ChirpHeaderLine();
  int status = exit_status::kSuccess;
  for (int channel = 0; channel < data::kUserChannelCount; ++channel) {
    // Only the channels the screen has rows for: up to "Max user ch No.".
    if (!LocateField(radio.image, code::kUserCh, field::kUserRx, channel).found) break;
    const StoredChannel stored = ReadUserChannel(radio.image, channel);
    if (!stored.problem.empty()) {
      invocation.Error(ShownSafely(file) + ": user channel " + std::to_string(channel) +
                       " cannot be exported: " + stored.problem);
      status = exit_status::kNegative;
    } else if (stored.entry) {
      text += CsvRecordLine(ChirpFields(*stored.entry));
    }
  }
  if (status != exit_status::kSuccess) return status;

  if (!out) {
    invocation.out << text;
    return exit_status::kSuccess;
  }
  if (const int written = WriteTextFile(invocation, *out, text); written != 0) {
    invocation.Error(WriteFailureText(invocation, *out, written));
    return exit_status::kFileOrDevice;
  }
  return exit_status::kSuccess;
}

}  // namespace zt::batch

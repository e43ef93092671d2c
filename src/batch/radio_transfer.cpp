// read and write: the memory between a clone file and the radio, as PC <- TR and PC -> TR do.
#include <memory>

#include "batch/commands.h"
#include "batch/difference_output.h"
#include "batch/progress_bar.h"
#include "batch/radio_image.h"
#include "clone/clone_context.h"
#include "clone/clone_transfer.h"
#include "clone/read_backup.h"
#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/file_diagnosis.h"
#include "platform/platform.h"
#include "platform/posix_serial.h"
#include "platform/serial_devices.h"
#include "radio/memory_comparison.h"

namespace zt::batch {

namespace {

// The serial port a --port choice stands for: port 1 or 2 as the editor finds them, or a
// device of the command line, reached as port 1.
struct Line {
  int port = 1;
  std::string device;
};

Line ChooseLine(Invocation& invocation, const std::string& choice) {
  Line line;
  if (choice == "1" || choice == "2") {
    line.port = choice[0] - '0';
  } else {
    invocation.platform.environment["ZT5307_COM1"] = choice;
  }
  line.device = PosixSerialPorts(&invocation.platform, invocation.device_root).DevicePath(line.port);
  return line;
}

// 0 when the port opens now; the transfer opens it again itself.
int TryOpen(Invocation& invocation, const Line& line) {
  std::unique_ptr<SerialPort> port;
  return invocation.platform.serial.Open(CloneDeviceText(line.port, invocation.settings.baud_rate), port);
}

// Ctrl-C is caught for as long as the transfer runs.
class CaughtInterrupts {
 public:
  CaughtInterrupts(Invocation& invocation, std::function<void()> refused) : control_(invocation.interrupts) {
    if (control_ != nullptr) control_->Catch(std::move(refused));
  }
  ~CaughtInterrupts() {
    if (control_ != nullptr) control_->Release();
  }
  CaughtInterrupts(const CaughtInterrupts&) = delete;
  CaughtInterrupts& operator=(const CaughtInterrupts&) = delete;

 private:
  InterruptControl* control_;
};

struct Outcome {
  int status = 0;
  int blocks = 0;  // blocks received, or sent
};

// One transfer; the blocks are counted from the progress reports, one for each block.
Outcome Transfer(Invocation& invocation, RadioImage& radio, CloneMode mode, const Line& line, ProgressBar& bar) {
  Outcome outcome;
  const std::string per_block = mode == CloneMode::kRead ? "Receiving " : "Sending ";
  const CloneContext clone{invocation.platform, radio.image, radio.map, [&](const std::string& text) {
                             if (text.rfind(per_block, 0) != 0) return;
                             ++outcome.blocks;
                             // A block is sent when it is reported; it is done once its echo is back.
                             bar.Update(mode == CloneMode::kRead ? outcome.blocks : outcome.blocks - 1);
                           }};
  outcome.status = CloneTransfer(clone, mode, invocation.settings.model_code, invocation.settings.model_revision,
                                 invocation.settings.baud_rate, line.port);
  // The last block is done once the end frame has come (a read) or been echoed (a write).
  if (outcome.status == 0) bar.Update(outcome.blocks);
  bar.Finish();
  return outcome;
}

// One line on a port that cannot be opened: for a refusal, what the user can do about it.
int OpenFailure(Invocation& invocation, const Line& line, int status) {
  const std::string shown = ShownSafely(line.device);
  if (status == err::kPermissionDenied) {
    const std::string advice = AccessAdviceFor(line.device);
    invocation.Error(shown + ": permission denied" + (advice.empty() ? "" : ": " + advice));
    return exit_status::kFileOrDevice;
  }
  invocation.Error(DeviceFailureText(invocation, line.device, status));
  return exit_status::kFileOrDevice;
}

int TransferFailure(Invocation& invocation, const std::string& what, const Line& line, const Outcome& outcome) {
  const std::string shown = ShownSafely(line.device);
  const std::string message = invocation.MessageOf(outcome.status);
  if (outcome.status == err::kCloneTerminated) {
    invocation.Error(what + " " + shown + " stopped: " + message);
    return exit_status::kNegative;
  }
  if (outcome.status == err::kCloneError && outcome.blocks == 0) {
    // Not one block came: the radio did not take part at all.
    invocation.Error(what + " " + shown + " failed: no answer (" + message +
                     "): the radio may not be in clone mode, the cable may be loose or unplugged, or " + shown +
                     " is not the radio's port");
    return exit_status::kNegative;
  }
  if (outcome.status == err::kCloneError) {
    invocation.Error(what + " " + shown + " failed: " + message);
    return exit_status::kNegative;
  }
  return OpenFailure(invocation, line, outcome.status);
}

// The backup of every read, as the editor's PC <- TR keeps it.
void KeepReadBackup(Invocation& invocation, RadioImage& radio) {
  const CloneContext clone{invocation.platform, radio.image, radio.map, nullptr};
  const BackupResult backup = SaveReadBackup(clone, invocation.settings.model_code, invocation.settings.model_revision);
  if (backup.status != 0) invocation.Error(BackupFailureText(invocation, backup) + " (the read itself goes on)");
}

// The radio's memory read back as it came (no repair may hide a byte stored wrong), compared
// with the memory sent: the fields and the unshown bytes, and every byte when the fields and
// the unshown bytes agree yet the memories do not.
MemoryComparison CompareReadBack(Invocation& invocation, const Judgement& judgement, RadioImage& sent,
                                 RadioImage& back) {
  // The field texts are judged against the tables the radio's memory gives.
  RadioImage judged = back;
  CheckLoaded(judged, invocation, judgement);
  const RadioMemory as_read{back.image, judged.tables, judgement.general_coverage, invocation.settings.printable_chars};
  MemoryComparison comparison = CompareMemories(MemoryOf(sent, invocation, judgement), as_read, true);
  if (comparison.Equal()) {
    const Bytes& a = sent.image.Raw();
    const Bytes& b = back.image.Raw();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      if (a[i] != b[i]) comparison.bytes.push_back({sent.image.Base() + static_cast<int>(i), a[i], b[i]});
    }
  }
  return comparison;
}

std::ostream* BarTerminal(Invocation& invocation, const LineChoice& choice) {
  return invocation.err_is_terminal && !choice.quiet ? &invocation.err : nullptr;
}

}  // namespace

int RunRead(Invocation& invocation, const LineChoice& choice, const std::string& out) {
  const Line line = ChooseLine(invocation, choice.port);
  if (const int status = TryOpen(invocation, line); status != 0) return OpenFailure(invocation, line, status);
  // A complete read replaces every block, so nothing of any file can remain in it.
  RadioImage radio;
  const int total = static_cast<int>(radio.map.blocks.size());
  ProgressBar bar(BarTerminal(invocation, choice), invocation.platform.clock, "reading", total,
                  invocation.settings.baud_rate);
  Outcome outcome;
  {
    const CaughtInterrupts caught(invocation, nullptr);
    outcome = Transfer(invocation, radio, CloneMode::kRead, line, bar);
  }
  if (outcome.status != 0) return TransferFailure(invocation, "read from", line, outcome);

  KeepReadBackup(invocation, radio);

  // OUT holds the memory as the editor holds it after PC <- TR: with the image check's repairs.
  if (const int verdict = CheckLoaded(radio, invocation, Judgement{}); verdict != 0) {
    invocation.Error("note: the memory read from " + ShownSafely(line.device) + " holds " +
                     LowerFirst(invocation.MessageOf(verdict)));
  }
  BackupResult kept;
  if (const int status = SaveLoaded(radio, invocation, out, kept); status != 0) {
    invocation.Error(SaveFailureText(invocation, out, status, kept));
    return exit_status::kFileOrDevice;
  }
  return exit_status::kSuccess;
}

int RunWrite(Invocation& invocation, const Judgement& judgement, const LineChoice& choice, const std::string& file,
             bool verify) {
  CloneFileLoader loader(invocation, judgement);
  RadioImage radio;
  int blocks_read = 0;
  if (auto failure = loader.Load(file, radio, blocks_read)) {
    invocation.Error(ReadFailureText(invocation, *failure));
    return exit_status::kFileOrDevice;
  }
  // The radio would get the default image's blocks after the file's end (all of it for an empty file).
  if (blocks_read < static_cast<int>(radio.map.blocks.size())) {
    invocation.Error(ShortFileText(file, blocks_read, radio) + "; nothing was sent");
    return exit_status::kNegative;
  }
  if (const int verdict = CheckLoaded(radio, invocation, judgement); verdict != 0) {
    invocation.Error(ShownSafely(file) + ": " + LowerFirst(invocation.MessageOf(verdict)) + "; nothing was sent");
    return exit_status::kNegative;
  }
  const Line line = ChooseLine(invocation, choice.port);
  if (const int status = TryOpen(invocation, line); status != 0) return OpenFailure(invocation, line, status);
  ProgressBar bar(BarTerminal(invocation, choice), invocation.platform.clock, "writing",
                  static_cast<int>(radio.map.blocks.size()), invocation.settings.baud_rate);
  Outcome outcome;
  {
    const CaughtInterrupts caught(invocation, [&] {
      bar.Interject(invocation.program_name + ": Ctrl-C is refused until the write to the radio has ended",
                    invocation.err);
    });
    outcome = Transfer(invocation, radio, CloneMode::kWrite, line, bar);
  }
  if (outcome.status != 0) return TransferFailure(invocation, "write to", line, outcome);
  if (!verify) return exit_status::kSuccess;

  RadioImage back;
  ProgressBar read_bar(BarTerminal(invocation, choice), invocation.platform.clock, "verifying",
                       static_cast<int>(back.map.blocks.size()), invocation.settings.baud_rate);
  Outcome read_back;
  {
    const CaughtInterrupts caught(invocation, nullptr);
    read_back = Transfer(invocation, back, CloneMode::kRead, line, read_bar);
  }
  if (read_back.status != 0) {
    invocation.Error("the write to " + ShownSafely(line.device) + " ended, but it could not be verified");
    return TransferFailure(invocation, "read from", line, read_back);
  }
  KeepReadBackup(invocation, back);
  const MemoryComparison comparison = CompareReadBack(invocation, judgement, radio, back);
  if (comparison.Equal()) return exit_status::kSuccess;
  PrintDifferences(invocation.out, comparison, false, true);
  invocation.Error("the radio on " + ShownSafely(line.device) + " does not hold what was written from " +
                   ShownSafely(file));
  return exit_status::kNegative;
}

}  // namespace zt::batch

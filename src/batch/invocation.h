// What every command of the command-line program runs with: the platform, the two output
// streams, the settings the editor starts with and the texts of its messages.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "core/error_state.h"
#include "core/settings.h"

namespace zt {
struct Platform;
}

namespace zt::batch {

// Exit statuses of the program.
namespace exit_status {
constexpr int kSuccess = 0;
constexpr int kNegative = 1;      // illegal data, differences, a failed transfer
constexpr int kUsage = 2;         // a wrong command line
constexpr int kFileOrDevice = 3;  // a file or device that cannot be used, or not a clone file
}  // namespace exit_status

// How Ctrl-C acts during a transfer with the radio. Outside one it ends the program as usual.
class InterruptControl {
 public:
  virtual ~InterruptControl() = default;
  // From now until Release, Ctrl-C does not end the program. Without `refused` it reaches the
  // transfer as Esc does in the editor (a read stops on it); with it, it is refused as the
  // editor refuses Esc during a write, and `refused` is called for each press.
  virtual void Catch(std::function<void()> refused) = 0;
  // From now until Release, Ctrl-C waits: pressed meanwhile, it ends the program at Release.
  virtual void Defer() = 0;
  virtual void Release() = 0;
};

// How the memory is judged, as the editor's switches set it.
struct Judgement {
  bool expert_mode = false;       // /EXPERT: channel 0's frequencies may change
  bool general_coverage = false;  // /GENE: any transmit frequency within the transmit limits
};

struct Invocation {
  Invocation(Platform& platform, std::ostream& out, std::ostream& err);

  Platform& platform;
  std::ostream& out;  // results only
  std::ostream& err;  // messages and the progress bar
  Settings settings;  // model code and revision, line speed, printable characters
  ErrorState errors;  // the editor's message texts
  std::string program_name = "zt5307-batch";
  // The default image, found where the editor finds it: beside the program, else in the
  // installed data folder.
  std::string default_image_path;
  // The channel plans: the plans folder beside the program, else the installed data folder's.
  std::string plans_directory;
  // Whether standard error is a terminal, where the progress bar is drawn.
  bool err_is_terminal = false;
  // Ctrl-C during transfers; none leaves it as it is (a test).
  InterruptControl* interrupts = nullptr;
  // Where the serial devices and their descriptions are looked for.
  std::string device_root = "/dev";
  std::string sysfs_root = "/sys";

  // "zt5307-batch: " and the message, on standard error.
  void Error(const std::string& message) const;
  // The editor's text for an error number ("File not found"); "error N" for a number without one.
  std::string MessageOf(int error_number) const;
};

// Ctrl-C waits while a file is written, so no half-made file stays behind; the program ends on
// it once the file is complete.
class DeferredInterrupts {
 public:
  explicit DeferredInterrupts(const Invocation& invocation) : control_(invocation.interrupts) {
    if (control_ != nullptr) control_->Defer();
  }
  ~DeferredInterrupts() {
    if (control_ != nullptr) control_->Release();
  }
  DeferredInterrupts(const DeferredInterrupts&) = delete;
  DeferredInterrupts& operator=(const DeferredInterrupts&) = delete;

 private:
  InterruptControl* control_;
};

// The text with its first letter in lower case: the editor's message inside a sentence.
std::string LowerFirst(std::string text);

}  // namespace zt::batch

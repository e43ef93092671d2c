#include "clone/clone_transfer.h"

#include <algorithm>
#include <string_view>

#include "clone/clone_context.h"
#include "clone/clone_frames.h"
#include "core/error_numbers.h"
#include "platform/console.h"
#include "platform/input_wait.h"
#include "platform/open_file.h"
#include "platform/platform.h"

namespace zt {

namespace {

// Silence on the line, counted from the last complete frame, that ends a transfer.
constexpr std::int64_t kSilenceMs = 2000;
// Longest pause between two looks at the keyboard and the clock when nothing arrives.
constexpr int kIdleWaitMs = 50;
// A frame can be no longer than a data frame. One that has grown past kMaxPending bytes is
// bad whatever follows, so only its first kKeptOfLongFrame bytes are kept: enough for it to
// fail when it ends, while a flood of bytes cannot make the buffer grow without limit.
constexpr std::size_t kMaxPending = 4096;
constexpr std::size_t kKeptOfLongFrame = 1024;

constexpr int kFinished = 2;

struct Transfer {
  Transfer(const CloneContext& clone_in, CloneMode mode_in) : clone(clone_in), mode(mode_in) {}

  const CloneContext& clone;
  CloneMode mode;
  // A read fills a copy of the memory, which replaces it only once every block and the
  // radio's end frame have arrived: a read that fails leaves the memory as it was.
  MemoryImage received = clone.image;
  OpenFile* port = nullptr;
  Bytes last_sent;
  int next_block = 1;
  int status = 0;

  int BlockCount() const { return static_cast<int>(clone.map.blocks.size()); }

  std::string Bar(int filled) const {
    const int total = BlockCount() / 4;
    filled = std::clamp(filled, 0, total);
    return std::string(static_cast<std::size_t>(filled), 'o') +
           std::string(static_cast<std::size_t>(total - filled), '.');
  }

  void Progress(const std::string& text) const { clone.Report(text); }

  void Send(const Bytes& frame) {
    last_sent = frame;
    status = port->Write(std::string_view(reinterpret_cast<const char*>(frame.data()), frame.size()));
  }

  bool EchoCorrect(const Bytes& cut) const {
    return last_sent.size() >= 2 && cut.size() == last_sent.size() - 2 &&
           std::equal(cut.begin(), cut.end(), last_sent.begin() + 2);
  }

  void SendBlock(int k) {
    Progress("Sending " + Bar(k / 4));
    const CloneBlock& block = clone.map.blocks[static_cast<std::size_t>(k - 1)];
    const Bytes data = clone.image.ReadBytes(block.address, block.length);
    Send(DataFrame(frame::kRadioAddress, frame::kPcAddress, block.address, data));
    next_block = k + 1;
  }

  void ReceiveBlock(const Bytes& cut) {
    const int k = next_block;
    // The cut frame is EF EE E4, the text, FD.
    const Bytes text(cut.begin() + 3, cut.end() - 1);
    const auto payload = DecodeDataText(text);
    if (!payload || !payload->sum_ok || mode != CloneMode::kRead || k < 1 || k > BlockCount()) {
      status = err::kCloneError;
      return;
    }
    const CloneBlock& block = clone.map.blocks[static_cast<std::size_t>(k - 1)];
    if (payload->address != (block.address & 0xFFFF) || payload->length != block.length ||
        static_cast<int>(payload->data.size()) != block.length) {
      status = err::kCloneError;
      return;
    }
    received.WriteBytes(block.address, payload->data);
    next_block = k + 1;
    Progress("Receiving " + Bar((k + 1) / 4));
  }

  // Acts on one frame taken from the line.
  void Dispatch(const Bytes& frame) {
    using namespace frame;
    // What a frame on the shared line is: an echo of ours or one of the radio's. The rules are
    // tried in this order, and the first whose address pattern occurs anywhere in the frame wins.
    enum class Kind { kReadRequestEcho, kWriteRequestEcho, kDataEcho, kRadioBlock, kEndEcho, kRadioEnd };
    struct Rule {
      Kind kind;
      std::uint8_t destination, source, command;
    };
    static constexpr Rule kRules[] = {
        {Kind::kReadRequestEcho, kRadioAddress, kPcAddress, kReadRequest},
        {Kind::kWriteRequestEcho, kRadioAddress, kPcAddress, kWriteRequest},
        {Kind::kDataEcho, kRadioAddress, kPcAddress, kDataFrame},
        {Kind::kRadioBlock, kPcAddress, kRadioAddress, kDataFrame},
        {Kind::kEndEcho, kRadioAddress, kPcAddress, kEndFrame},
        {Kind::kRadioEnd, kPcAddress, kRadioAddress, kEndFrame},
    };
    const Rule* rule = nullptr;
    int at = -1;
    for (const Rule& candidate : kRules) {
      at = FindPattern(frame, kPreamble, candidate.destination, candidate.source, candidate.command);
      if (at >= 0) {
        rule = &candidate;
        break;
      }
    }
    if (rule == nullptr) {
      status = err::kCloneError;
      return;
    }
    // From the destination byte on.
    const Bytes cut(frame.begin() + at + 1, frame.end());
    const bool echo_ok = EchoCorrect(cut);
    switch (rule->kind) {
      case Kind::kReadRequestEcho:
        if (!echo_ok) {
          status = err::kCloneError;
        } else {
          next_block = 1;
        }
        break;
      case Kind::kWriteRequestEcho:
        if (!echo_ok) {
          status = err::kCloneError;
        } else {
          next_block = 1;
          SendBlock(1);
        }
        break;
      case Kind::kDataEcho:
        if (!echo_ok) {
          status = err::kCloneError;
        } else if (next_block > BlockCount()) {
          Send(EndFrame(kRadioAddress, kPcAddress));
        } else {
          SendBlock(next_block);
        }
        break;
      case Kind::kRadioBlock:
        ReceiveBlock(cut);
        break;
      case Kind::kEndEcho:
        status = echo_ok ? kFinished : err::kCloneError;
        break;
      case Kind::kRadioEnd: {
        // The radio ends a read after its last block; an end frame before it is a failure.
        const Bytes exact{kPcAddress, kRadioAddress, kEndFrame, kEndOfFrame};
        const bool complete = next_block > BlockCount();
        status = mode == CloneMode::kRead && cut == exact && complete ? kFinished : err::kCloneError;
        break;
      }
    }
  }
};

}  // namespace

std::string CloneDeviceText(int port, int speed) {
  return "COM" + std::to_string(port) + ": " + std::to_string(speed) + ",N,8,1,BIN,DS0,RB1024";
}

int CloneTransfer(const CloneContext& clone, CloneMode mode, const std::string& model_code,
                  const std::string& model_revision, int speed, int port_number) {
  Platform& platform = clone.platform;
  Clock& clock = platform.clock;
  Console& console = platform.console;

  Transfer transfer{clone, mode};
  const Bytes request =
      RequestFrame(mode == CloneMode::kWrite ? frame::kWriteRequest : frame::kReadRequest, model_code, model_revision);
  Bytes buffer;
  std::int64_t reference = clock.NowMs();

  // A port that cannot be opened says why (a missing or busy device, no permission), which a
  // silent radio cannot.
  OpenFile port;
  if (const int opened = OpenFileByMode(platform, CloneDeviceText(port_number, speed), OpenMode::kReadWrite, port);
      opened != 0) {
    return opened;
  }
  transfer.port = &port;
  clock.SleepMs(20);
  Bytes stale;
  transfer.status = port.ReadAvailable(stale);
  if (transfer.status == 0) transfer.Send(request);

  bool keyboard_gone = false;
  while (transfer.status == 0) {
    // Esc ends a read; during a write, and for every other key, typing is thrown away.
    Key key;
    if (!keyboard_gone) {
      try {
        key = console.ReadKey(0);
      } catch (const TerminalClosed&) {
        // The terminal went away (a dropped connection): a read ends, which changes nothing;
        // a write goes on to its end without a keyboard, so the radio never holds half a memory.
        if (mode != CloneMode::kWrite) throw;
        keyboard_gone = true;
      }
    }
    if (key == keys::kEsc && mode != CloneMode::kWrite) {
      transfer.status = err::kCloneTerminated;
      break;
    }
    // A request to end the program (a hang-up, SIGTERM) stops a read at once, which changes
    // nothing; a write goes on to its end, so the radio never holds half a memory.
    if (mode == CloneMode::kRead && console.StopSignal() != 0) {
      transfer.status = err::kCloneTerminated;
      break;
    }
    const std::int64_t silent_for = clock.NowMs() - reference;
    if (silent_for > kSilenceMs) {
      transfer.status = err::kCloneError;
      break;
    }
    transfer.status = port.ReadAvailable(buffer);
    if (transfer.status != 0) break;
    // Every complete frame is taken, so a peer that floods the line cannot make the buffer grow.
    bool took_frame = false;
    while (transfer.status == 0) {
      auto frame = TakeFrame(buffer);
      if (!frame) break;
      took_frame = true;
      reference = clock.NowMs();
      transfer.Dispatch(*frame);
    }
    if (transfer.status != 0) break;
    // The buffer now starts at the first FE and holds no FD.
    if (buffer.size() > kMaxPending) buffer.resize(kKeptOfLongFrame);
    if (took_frame) continue;
    const int wait = static_cast<int>(std::clamp<std::int64_t>(kSilenceMs + 1 - silent_for, 1, kIdleWaitMs));
    WaitForInput(console, port.Port(), clock, wait, !keyboard_gone);
  }

  port.Close();
  // Keys typed while the transfer ran were for it alone: none of them acts afterwards.
  if (!keyboard_gone) console.DiscardTypeAhead();
  int result = err::kCloneError;
  if (transfer.status == kFinished) {
    result = 0;
    if (mode == CloneMode::kRead) clone.image = transfer.received;
  }
  if (transfer.status == err::kCloneTerminated) result = err::kCloneTerminated;
  return result;
}

}  // namespace zt

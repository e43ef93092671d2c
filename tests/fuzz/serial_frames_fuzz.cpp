// A radio that puts arbitrary bytes on the clone line, against the program's clone transfer.
//
// Input: one header byte, then chunks, each a two-byte big-endian length and that many bytes
// (a short last chunk takes what is left). Chunk n goes on the line after the program's nth
// frame. Header bits: 0 write (else read), 1 the line echoes the program's bytes, 2 the line
// runs at 4800 bits per second (else instantly), 4-7 Esc is typed after 8 x that many idle
// looks at the keyboard (0: never).
//
// Whatever the bytes, the transfer must end with 0, 1 or 77, close its port, send only the
// frames of the protocol in their order, and leave the image alone in a write.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/program.h"
#include "app/program_clone.h"
#include "clone/clone_frames.h"
#include "clone/clone_transfer.h"
#include "support/fake_line.h"
#include "support/test_platform.h"
#include "widgets/message_line.h"

namespace {

using zt::Bytes;

class ScriptedRadio final : public zt::LinePeer {
 public:
  ScriptedRadio(bool echo, std::vector<Bytes> chunks) : echo_(echo), chunks_(std::move(chunks)) {}
  void LineReceive(const std::uint8_t* data, std::size_t size) override {
    for (std::size_t i = 0; i < size; ++i) {
      if (echo_) output_.push_back(data[i]);
      if (data[i] == zt::frame::kEndOfFrame && frames_ < chunks_.size()) {
        const Bytes& chunk = chunks_[frames_++];
        output_.insert(output_.end(), chunk.begin(), chunk.end());
      }
    }
  }
  std::vector<std::uint8_t> LineTakeOutput() override {
    Bytes out;
    out.swap(output_);
    return out;
  }
  void LineReset() override {}

 private:
  bool echo_;
  std::vector<Bytes> chunks_;
  std::size_t frames_ = 0;
  Bytes output_;
};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t header = data[0];
  const bool write = (header & 1) != 0;
  const bool echo = (header & 2) != 0;
  const int speed = (header & 4) != 0 ? 4800 : 0;
  const int esc_after = 8 * (header >> 4);

  std::vector<Bytes> chunks;
  std::size_t at = 1;
  while (at < size) {
    std::size_t length = data[at++];
    if (at < size) length = length * 256 + data[at++];
    const std::size_t take = length < size - at ? length : size - at;
    chunks.emplace_back(data + at, data + at + take);
    at += take;
  }

  zt::TestPlatform test;
  zt::Program program(test.platform);
  zt::LoadErrorMessageTable(program.errors);
  program.image.LoadMemoryMap(program.map);
  Bytes original(program.image.Raw().size());
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<std::uint8_t>(i * 7 + 3);
  program.image.WriteBytes(program.image.Base(), original);

  ScriptedRadio radio(echo, std::move(chunks));
  zt::testing::FakeLine line(radio, test.clock, speed);
  line.Attach(test.serial);
  int idle = 0;
  test.console.on_idle = [&]() {
    if (esc_after > 0 && ++idle == esc_after) test.console.Type("\x1b");
  };

  const zt::CloneMode mode = write ? zt::CloneMode::kWrite : zt::CloneMode::kRead;
  const int result = zt::TransferWithRadio(program, mode);
  Check(result == 0 || result == 1 || result == 77);
  // No state folder here: the backup of a complete read fails, and says so, but the read stays.
  const bool backup_failed = !write && result == 0 && zt::GetErrorStatus(program.errors) == 76;
  Check(zt::GetErrorStatus(program.errors) == result || backup_failed);
  if (!write && result != 0) Check(program.image.Raw() == original);  // a failed read changes nothing
  Check(line.opens == 1 && line.closes == 1);

  // The frames of the protocol, in order: the request, then in a write the blocks and the end.
  std::vector<Bytes> expected{
      zt::RequestFrame(write ? zt::frame::kWriteRequest : zt::frame::kReadRequest, "2132", "0001")};
  if (write) {
    for (const zt::CloneBlock& block : program.map.blocks) {
      expected.push_back(zt::DataFrame(zt::frame::kRadioAddress, zt::frame::kPcAddress, block.address,
                                       program.image.ReadBytes(block.address, block.length)));
    }
    expected.push_back(zt::EndFrame(zt::frame::kRadioAddress, zt::frame::kPcAddress));
  }
  Check(line.sent.size() <= expected.size());
  for (std::size_t i = 0; i < line.sent.size(); ++i) Check(line.sent[i].bytes == expected[i]);
  if (write) {
    Check(result != 1);  // Esc does not stop a write
    Check(program.image.Raw() == original);
    if (result == 0) Check(line.sent.size() == expected.size());
  }
  return 0;
}

#include "clone/simulated_radio.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "clone/clone_frames.h"
#include "core/text.h"

namespace zt {

Bytes NoiseBytes() { return {0x00, 0x55, 0xFD, 0x20, 0x0D, 0x0A}; }

std::string RadioMemoryToCloneText(const Bytes& memory, const MemoryMap& map, const std::string& model_code,
                                   const std::string& model_revision) {
  const int base = map.ranges.empty() ? 0 : map.ranges.front().start;
  std::string out = model_code + model_revision + "\r\n";
  for (const CloneBlock& block : map.blocks) {
    char head[8];
    std::snprintf(head, sizeof head, "%04X%02X", static_cast<unsigned>(block.address & 0xFFFF),
                  static_cast<unsigned>(block.length & 0xFF));
    Bytes data;
    for (int i = 0; i < block.length; ++i) {
      const std::size_t at = static_cast<std::size_t>(block.address - base + i);
      data.push_back(at < memory.size() ? memory[at] : 0);
    }
    out += head + BytesToHex(data) + "\r\n";
  }
  return out;
}

bool CloneTextToRadioMemory(const std::string& text, const MemoryMap& map, const std::string& model_code,
                            const std::string& model_revision, Bytes& memory) {
  const int base = map.ranges.empty() ? 0 : map.ranges.front().start;
  std::istringstream in(text);
  std::string line;
  auto next_line = [&]() {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    return true;
  };
  if (!next_line() || line != model_code + model_revision) return false;
  Bytes result = memory;
  for (const CloneBlock& block : map.blocks) {
    if (!next_line()) return false;
    if (line.size() != 6 + 2 * static_cast<std::size_t>(block.length)) return false;
    for (char c : line) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    const Bytes head = HexToBytes(line.substr(0, 6));
    if (head[0] * 256 + head[1] != block.address || head[2] != block.length) return false;
    const Bytes data = HexToBytes(line.substr(6));
    for (int i = 0; i < block.length; ++i) {
      const std::size_t at = static_cast<std::size_t>(block.address - base + i);
      if (at < result.size()) result[at] = data[static_cast<std::size_t>(i)];
    }
  }
  memory = result;
  return true;
}

SimulatedRadio::SimulatedRadio() {
  MemoryImage image;
  image.LoadMemoryMap(map_);
  base_ = image.Base();
  memory_ = image.Raw();
}

SimulatedRadio::SimulatedRadio(const Bytes& memory, RadioFaults faults) : SimulatedRadio() {
  SetMemory(memory);
  faults_ = faults;
}

void SimulatedRadio::SetMemory(const Bytes& memory) {
  for (std::size_t i = 0; i < memory_.size() && i < memory.size(); ++i) memory_[i] = memory[i];
}

bool SimulatedRadio::LineDead() const { return faults_.silent || dead_; }

void SimulatedRadio::Emit(const Bytes& bytes) {
  if (LineDead()) return;
  output_.insert(output_.end(), bytes.begin(), bytes.end());
}

Bytes SimulatedRadio::TakeOutput() {
  Bytes out;
  out.swap(output_);
  return out;
}

std::vector<std::string> SimulatedRadio::TakeLog() {
  std::vector<std::string> out;
  out.swap(log_);
  return out;
}

void SimulatedRadio::Reset() {
  input_.clear();
  output_.clear();
  writing_ = false;
  dead_ = false;
  in_frame_ = false;
}

void SimulatedRadio::Receive(const std::uint8_t* data, std::size_t size) {
  const int last_frame = static_cast<int>(map_.blocks.size()) + 1;
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t byte = data[i];
    // The line echoes the byte, possibly disturbed.
    if (!in_frame_ && byte == frame::kPreamble) {
      in_frame_ = true;
      position_ = 0;
      echo_number_ = writing_ ? std::min(frames_since_request_ + 1, last_frame) : 0;
    }
    if (in_frame_) {
      if (position_ == 0 && echo_number_ == faults_.noise_before_frame) Emit(NoiseBytes());
      if (position_ == 4 && byte == frame::kReadRequest) echo_number_ = 0;
      if (position_ == 4 && byte == frame::kWriteRequest) echo_number_ = 0;
      if (echo_number_ == faults_.bad_echo_frame) {
        // The first payload byte, or the command byte of a frame without payload.
        if ((position_ == 4 && byte == frame::kEndFrame) || (position_ == 5 && command_ != frame::kEndFrame)) {
          byte ^= 0x01;
        }
      }
      if (position_ == 4) command_ = data[i];
      ++position_;
      if (data[i] == frame::kEndOfFrame) in_frame_ = false;
    }
    Emit({byte});
    // The radio reads the undisturbed byte.
    input_.push_back(data[i]);
    if (data[i] == frame::kEndOfFrame) {
      while (auto taken = TakeFrame(input_)) HandleFrame(*taken);
    }
  }
  if (input_.size() > 4096) input_.clear();
}

void SimulatedRadio::HandleFrame(const Bytes& frame) {
  std::size_t at = 0;
  while (at < frame.size() && frame[at] == frame::kPreamble) ++at;
  if (at < 2 || frame.size() < at + 4) return;  // not a frame: ignored
  const std::uint8_t destination = frame[at];
  const std::uint8_t source = frame[at + 1];
  const std::uint8_t command = frame[at + 2];
  if (destination != frame::kRadioAddress || source != frame::kPcAddress) return;
  const Bytes payload(frame.begin() + static_cast<long>(at) + 3, frame.end() - 1);
  const Bytes model = HexToBytes(model_code + model_revision);
  if (writing_) ++frames_since_request_;
  switch (command) {
    case frame::kReadRequest:
      writing_ = false;
      if (payload != model) {
        Log("read request for another model (" + BytesToHex(payload) + "): not answered");
        return;
      }
      Log("read request");
      AnswerRead();
      return;
    case frame::kWriteRequest:
      writing_ = false;
      if (payload != model) {
        Log("write request for another model (" + BytesToHex(payload) + "): ignored");
        return;
      }
      Log("write request");
      writing_ = true;
      frames_since_request_ = 0;
      next_block_ = 1;
      blocks_stored_ = 0;
      staged_ = memory_;
      return;
    case frame::kDataFrame:
      if (!writing_) {
        Log("data frame outside a write: ignored");
        return;
      }
      StoreBlock(payload);
      return;
    case frame::kEndFrame:
      if (!writing_) return;
      writing_ = false;
      if (blocks_stored_ == static_cast<int>(map_.blocks.size())) {
        AlterStoredByte();
        memory_ = staged_;
        ++writes_stored_;
        Log("write stored: " + std::to_string(blocks_stored_) + " blocks");
      } else {
        Log("write ended after " + std::to_string(blocks_stored_) + " blocks: discarded");
      }
      return;
    default:
      Log("unknown command " + BytesToHex({command}) + ": ignored");
      return;
  }
}

void SimulatedRadio::AlterStoredByte() {
  if (faults_.alter_stored_address < 0) return;
  const std::size_t offset = static_cast<std::size_t>(faults_.alter_stored_address - base_);
  if (faults_.alter_stored_address < base_ || offset >= staged_.size()) return;
  staged_[offset] ^= 0x01;
  Log("stored byte " +
      BytesToHex({static_cast<std::uint8_t>(faults_.alter_stored_address >> 8),
                  static_cast<std::uint8_t>(faults_.alter_stored_address & 0xFF)}) +
      " altered");
}

void SimulatedRadio::StoreBlock(const Bytes& text) {
  const auto decoded = DecodeDataText(text);
  const int k = next_block_;
  const bool in_map = k >= 1 && k <= static_cast<int>(map_.blocks.size());
  const CloneBlock block = in_map ? map_.blocks[static_cast<std::size_t>(k - 1)] : CloneBlock{};
  if (!decoded || !decoded->sum_ok || !in_map || decoded->address != block.address || decoded->length != block.length ||
      static_cast<int>(decoded->data.size()) != block.length) {
    Log("bad data frame for block " + std::to_string(k) + ": write abandoned");
    writing_ = false;
    return;
  }
  for (int i = 0; i < block.length; ++i) {
    const std::size_t offset = static_cast<std::size_t>(block.address - base_ + i);
    if (offset < staged_.size()) staged_[offset] = decoded->data[static_cast<std::size_t>(i)];
  }
  ++blocks_stored_;
  ++next_block_;
  if (faults_.silent_after_block > 0 && k >= faults_.silent_after_block) {
    Log("line goes dead after block " + std::to_string(k));
    dead_ = true;
  }
}

void SimulatedRadio::AnswerRead() {
  const int count = static_cast<int>(map_.blocks.size());
  for (int k = 1; k <= count; ++k) {
    const CloneBlock& block = map_.blocks[static_cast<std::size_t>(k - 1)];
    Bytes data;
    for (int i = 0; i < block.length; ++i) {
      const std::size_t offset = static_cast<std::size_t>(block.address - base_ + i);
      data.push_back(offset < memory_.size() ? memory_[offset] : 0);
    }
    int address = block.address;
    if (k == faults_.bad_address_block) address = block.address + block.length;
    Bytes out = DataFrame(frame::kPcAddress, frame::kRadioAddress, address, data);
    if (k == faults_.bad_checksum_block) {
      // The checksum is the last two hexadecimal digits before FD.
      const Bytes payload = BlockPayload(address, data);
      const std::string sum = BytesToHex({static_cast<std::uint8_t>(CloneChecksum(payload) + 1)});
      out[out.size() - 3] = static_cast<std::uint8_t>(sum[0]);
      out[out.size() - 2] = static_cast<std::uint8_t>(sum[1]);
    }
    if (k == faults_.noise_before_frame) Emit(NoiseBytes());
    Emit(out);
    if (k == faults_.end_after_block) {
      Emit(EndFrame(frame::kPcAddress, frame::kRadioAddress));
      Log("read ended early, after block " + std::to_string(k));
      return;
    }
    if (faults_.silent_after_block > 0 && k >= faults_.silent_after_block) {
      Log("line goes dead after block " + std::to_string(k));
      dead_ = true;
      return;
    }
  }
  if (faults_.no_end_frame) {
    Log("read answered without end frame");
    return;
  }
  if (count + 1 == faults_.noise_before_frame) Emit(NoiseBytes());
  Emit(EndFrame(frame::kPcAddress, frame::kRadioAddress));
  ++reads_answered_;
  Log("read answered: " + std::to_string(count) + " blocks");
}

}  // namespace zt

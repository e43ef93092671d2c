#include "clone/clone_frames.h"

#include <algorithm>

#include "core/text.h"

namespace zt {

std::uint8_t CloneChecksum(const Bytes& payload) {
  unsigned sum = 0;
  for (std::uint8_t b : payload) sum += b;
  return static_cast<std::uint8_t>((256 - sum % 256) % 256);
}

Bytes RequestFrame(std::uint8_t command, const std::string& model_code, const std::string& model_revision) {
  Bytes out{frame::kPreamble, frame::kPreamble, frame::kRadioAddress, frame::kPcAddress, command};
  const Bytes model = HexToBytes(model_code + model_revision);
  out.insert(out.end(), model.begin(), model.end());
  out.push_back(frame::kEndOfFrame);
  return out;
}

Bytes BlockPayload(int address, const Bytes& data) {
  Bytes payload;
  payload.reserve(data.size() + 4);
  payload.push_back(static_cast<std::uint8_t>((address >> 8) & 0xFF));
  payload.push_back(static_cast<std::uint8_t>(address & 0xFF));
  payload.push_back(static_cast<std::uint8_t>(data.size() & 0xFF));
  payload.insert(payload.end(), data.begin(), data.end());
  return payload;
}

Bytes DataFrame(std::uint8_t destination, std::uint8_t source, int address, const Bytes& data) {
  Bytes payload = BlockPayload(address, data);
  payload.push_back(CloneChecksum(payload));
  Bytes out{frame::kPreamble, frame::kPreamble, destination, source, frame::kDataFrame};
  for (char c : BytesToHex(payload)) out.push_back(static_cast<std::uint8_t>(c));
  out.push_back(frame::kEndOfFrame);
  return out;
}

Bytes EndFrame(std::uint8_t destination, std::uint8_t source) {
  return {frame::kPreamble, frame::kPreamble, destination, source, frame::kEndFrame, frame::kEndOfFrame};
}

std::optional<Bytes> TakeFrame(Bytes& buffer) {
  const auto start = std::find(buffer.begin(), buffer.end(), frame::kPreamble);
  if (start == buffer.end()) {
    buffer.clear();
    return std::nullopt;
  }
  buffer.erase(buffer.begin(), start);
  const auto end = std::find(buffer.begin() + 1, buffer.end(), frame::kEndOfFrame);
  if (end == buffer.end()) return std::nullopt;
  Bytes taken(buffer.begin(), end + 1);
  buffer.erase(buffer.begin(), end + 1);
  return taken;
}

int FindPattern(const Bytes& frame, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  for (std::size_t i = 0; i + 4 <= frame.size(); ++i) {
    if (frame[i] == a && frame[i + 1] == b && frame[i + 2] == c && frame[i + 3] == d) return static_cast<int>(i);
  }
  return -1;
}

std::optional<DataPayload> DecodeDataText(const Bytes& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigitValue(static_cast<char>(text[i]));
    const int low = HexDigitValue(static_cast<char>(text[i + 1]));
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  // Address high and low, length, checksum at least.
  if (bytes.size() < 4) return std::nullopt;
  DataPayload out;
  out.address = bytes[0] * 256 + bytes[1];
  out.length = bytes[2];
  out.data.assign(bytes.begin() + 3, bytes.end() - 1);
  unsigned sum = 0;
  for (std::uint8_t b : bytes) sum += b;
  out.sum_ok = sum % 256 == 0;
  return out;
}

}  // namespace zt

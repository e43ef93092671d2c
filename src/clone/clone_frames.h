// Frames of the clone line shared by the computer and the radio:
//   FE FE, destination, source, command, payload, FD.
// Data frames carry address, length, data and checksum as hexadecimal text, so FE and FD
// never occur inside them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/memory_image.h"

namespace zt {

namespace frame {
constexpr std::uint8_t kPreamble = 0xFE;
constexpr std::uint8_t kEndOfFrame = 0xFD;
constexpr std::uint8_t kRadioAddress = 0xEE;
constexpr std::uint8_t kPcAddress = 0xEF;
constexpr std::uint8_t kReadRequest = 0xE2;
constexpr std::uint8_t kWriteRequest = 0xE3;
constexpr std::uint8_t kDataFrame = 0xE4;
constexpr std::uint8_t kEndFrame = 0xE5;
}  // namespace frame

// The byte that makes address high, address low, length and data add up to 0 modulo 256.
std::uint8_t CloneChecksum(const Bytes& payload);

// Read or write request of the computer: the model code and revision as four raw bytes.
Bytes RequestFrame(std::uint8_t command, const std::string& model_code, const std::string& model_revision);
// Address high byte, address low byte, length and the block's bytes: what the checksum covers.
Bytes BlockPayload(int address, const Bytes& data);
// One block as a data frame, its payload in upper-case hexadecimal text.
Bytes DataFrame(std::uint8_t destination, std::uint8_t source, int address, const Bytes& data);
Bytes EndFrame(std::uint8_t destination, std::uint8_t source);

// Takes the first complete frame out of a reception buffer: from the first FE to the first FD
// after it. Everything up to that FD leaves the buffer, so noise before the FE goes with the
// frame. Bytes before the first FE are dropped even when no frame is complete yet: they could
// only ever be dropped with the next frame.
std::optional<Bytes> TakeFrame(Bytes& buffer);

// Position of a four-byte pattern in a frame, or -1.
int FindPattern(const Bytes& frame, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

// A data frame's hexadecimal payload taken apart. `text` is everything between the command
// byte and the final FD. Only an even run of hexadecimal digits (either case) decodes.
struct DataPayload {
  int address = 0;
  int length = 0;
  Bytes data;           // the bytes after the length byte, checksum excluded
  bool sum_ok = false;  // all decoded bytes add up to 0 modulo 256
};
std::optional<DataPayload> DecodeDataText(const Bytes& text);

}  // namespace zt

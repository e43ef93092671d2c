#include "core/memory_image.h"

#include <algorithm>

#include "core/text.h"
#include "data/memory_map_data.h"

namespace zt {

void MemoryImage::LoadMemoryMap(MemoryMap& map) {
  const std::vector<int> table = data::MemoryMapTable();
  std::size_t i = 0;
  auto next = [&]() { return i < table.size() ? table[i++] : 0; };
  map.ranges.clear();
  map.blocks.clear();
  const int range_count = next();
  for (int r = 0; r < range_count; ++r) {
    AddressRange range;
    range.start = next();
    range.end = next();
    map.ranges.push_back(range);
  }
  base_ = map.ranges.empty() ? 0 : map.ranges.front().start;
  const int length = map.ranges.empty() ? 0 : map.ranges.back().end - base_ + 1;
  bytes_.assign(static_cast<std::size_t>(length > 0 ? length : 0), 0);
  const int block_count = next();
  for (int b = 0; b < block_count; ++b) {
    CloneBlock block;
    block.address = next();
    block.length = next();
    map.blocks.push_back(block);
  }
}

Bytes MemoryImage::ReadBytes(int address, int count) const {
  Bytes out;
  if (count > 0) out.reserve(static_cast<std::size_t>(std::min(count, Size())));
  for (int a = address; a < address + count; ++a) {
    if (!Holds(a)) break;
    out.push_back(bytes_[static_cast<std::size_t>(a - base_)]);
  }
  return out;
}

std::uint8_t MemoryImage::ReadByte(int address) const {
  return Holds(address) ? bytes_[static_cast<std::size_t>(address - base_)] : 0;
}

void MemoryImage::WriteBytes(int address, const Bytes& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) WriteByte(address + static_cast<int>(i), bytes[i]);
}

void MemoryImage::WriteByte(int address, std::uint8_t value) {
  if (Holds(address)) bytes_[static_cast<std::size_t>(address - base_)] = value;
}

int MemoryImage::GetBit(int bit, int address) const {
  if (bit < 0 || bit > 7) return 0;
  return (ReadByte(address) >> bit) & 1;
}

void MemoryImage::SetBit(int bit, int address) {
  if (bit < 0 || bit > 7) return;
  WriteByte(address, static_cast<std::uint8_t>(ReadByte(address) | (1u << bit)));
}

void MemoryImage::ClearBit(int bit, int address) {
  if (bit < 0 || bit > 7) return;
  WriteByte(address, static_cast<std::uint8_t>(ReadByte(address) & ~(1u << bit)));
}

void MemoryImage::PutBit(int bit, int address, int value) {
  if (value != 0) {
    SetBit(bit, address);
  } else {
    ClearBit(bit, address);
  }
}

std::string BytesToHex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

namespace {
// A pair is read as a number of its leading hexadecimal digits: "3Z" and "3 " give 03; a pair
// that starts with a blank is read from the digit after it; anything else gives 00.
std::uint8_t ReadPair(char first, char second) {
  const int a = HexDigitValue(first);
  const int b = HexDigitValue(second);
  if (a < 0) {
    if (first == ' ' && b >= 0) return static_cast<std::uint8_t>(b);
    return 0;
  }
  if (b < 0) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(a * 16 + b);
}
}  // namespace

Bytes HexToBytes(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(ReadPair(text[i], text[i + 1]));
  return out;
}

bool IsBcd(const Bytes& bytes) {
  for (std::uint8_t b : bytes) {
    if (b > 0x99 || (b & 0x0F) > 9) return false;
  }
  return true;
}

}  // namespace zt

// The copy of the radio's memory E000-EFBF, its map of transfer blocks, and the byte, bit
// and hexadecimal helpers every reader and writer of the memory uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

using Bytes = std::vector<std::uint8_t>;

struct AddressRange {
  int start = 0;
  int end = 0;  // inclusive
};

struct CloneBlock {
  int address = 0;
  int length = 0;
};

struct MemoryMap {
  std::vector<AddressRange> ranges;  // in table order
  std::vector<CloneBlock> blocks;    // in file and transfer order
};

class MemoryImage {
 public:
  // Builds `map` from the built-in table and makes the image zero-filled to the map's size.
  void LoadMemoryMap(MemoryMap& map);

  int Base() const { return base_; }
  int Size() const { return static_cast<int>(bytes_.size()); }
  const Bytes& Raw() const { return bytes_; }

  // Reads up to `count` bytes from `address`; a request past the end returns the bytes up to it.
  Bytes ReadBytes(int address, int count) const;
  std::uint8_t ReadByte(int address) const;
  // Overwrites from `address`; bytes that would fall outside the image are dropped.
  void WriteBytes(int address, const Bytes& bytes);
  void WriteByte(int address, std::uint8_t value);

  int GetBit(int bit, int address) const;
  void SetBit(int bit, int address);
  void ClearBit(int bit, int address);
  void PutBit(int bit, int address, int value);

 private:
  bool Holds(int address) const { return address >= base_ && address < base_ + Size(); }
  int base_ = 0xE000;
  Bytes bytes_ = Bytes(4032, 0);
};

std::string BytesToHex(const Bytes& bytes);
Bytes HexToBytes(std::string_view text);
bool IsBcd(const Bytes& bytes);

}  // namespace zt

#include "clone/clone_file.h"

#include <cstdio>

#include "clone/clone_context.h"
#include "core/error_numbers.h"
#include "core/text.h"
#include "platform/open_file.h"

namespace zt {

namespace {

// A field read as a hexadecimal number the way HexToBytes reads a pair: leading blanks are
// skipped and the number ends at the first character that is not a hexadecimal digit.
int ReadHexNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  for (; i < text.size() && HexDigitValue(text[i]) >= 0; ++i) value = value * 16 + HexDigitValue(text[i]);
  return value;
}

// True when the line is the data line of `block`; the block's bytes are then in `data`.
bool ReadDataLine(const std::string& line, const CloneBlock& block, Bytes& data) {
  if (line.size() < 6) return false;
  const int address = ReadHexNumber(std::string_view(line).substr(0, 4));
  const int length = ReadHexNumber(std::string_view(line).substr(4, 2));
  const std::string_view text = std::string_view(line).substr(6);
  if (address != (block.address & 0xFFFF) || length != block.length) return false;
  if (text.size() != 2 * static_cast<std::size_t>(block.length)) return false;
  data = HexToBytes(text);
  return true;
}

std::string HexDigits(int value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(value));
  const std::string text = buffer;
  return text.substr(text.size() - static_cast<std::size_t>(digits));
}

}  // namespace

int LoadCloneFile(const CloneContext& clone, const std::string& path, const std::string& model_code,
                  const std::string& model_revision) {
  int blocks_read = 0;
  return LoadCloneFile(clone, path, model_code, model_revision, blocks_read);
}

int LoadCloneFile(const CloneContext& clone, const std::string& path, const std::string& model_code,
                  const std::string& model_revision, int& blocks_read) {
  blocks_read = 0;
  OpenFile file;
  int status = OpenFileByMode(clone.platform, path, OpenMode::kInput, file);
  if (status != 0) return status;
  clone.Report("Loading ...");

  const std::string header = model_code + model_revision;
  const auto& blocks = clone.map.blocks;
  // The blocks go into a copy that replaces the memory only when the whole file was read: a
  // file that fails half-way leaves the memory as it was. One that simply ends early is a
  // partial clone file and replaces the blocks it holds.
  MemoryImage staged = clone.image;
  bool header_expected = true;
  std::size_t next_block = 0;
  std::string line;
  while (status == 0) {
    const OpenFile::Line result = file.ReadLine(line);
    if (result == OpenFile::Line::kEnd) break;
    if (result != OpenFile::Line::kRead) {
      status = err::kIllegalFormat;
      break;
    }
    line = Trim(line);
    if (header_expected) {
      if (line != header) status = err::kIllegalFormat;
      header_expected = false;
      continue;
    }
    Bytes data;
    if (next_block >= blocks.size() || !ReadDataLine(line, blocks[next_block], data)) {
      status = err::kIllegalFormat;
      break;
    }
    staged.WriteBytes(blocks[next_block].address, data);
    ++next_block;
  }
  file.Close();
  if (status == 0) {
    clone.image = staged;
    blocks_read = static_cast<int>(next_block);
  }
  return status;
}

std::string CloneFileText(const MemoryImage& image, const MemoryMap& map, const std::string& model_code,
                          const std::string& model_revision) {
  std::string text = model_code + model_revision + "\r\n";
  for (const CloneBlock& block : map.blocks) {
    const Bytes bytes = image.ReadBytes(block.address, block.length);
    text += HexDigits(block.address, 4) + HexDigits(block.length, 2) + BytesToHex(bytes) + "\r\n";
  }
  return text;
}

int SaveCloneFile(const CloneContext& clone, const std::string& path, const std::string& model_code,
                  const std::string& model_revision) {
  clone.Report("Saving ...");
  OpenFile file;
  int status = OpenFileByMode(clone.platform, path, OpenMode::kOutput, file);
  if (status != 0) return status;

  status = file.Write(CloneFileText(clone.image, clone.map, model_code, model_revision));
  if (status != 0) {
    file.Discard();
  } else {
    status = file.Close();
  }
  return status;
}

}  // namespace zt

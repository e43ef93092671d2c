// Feeds arbitrary command lines to the command-line reader: the bytes, cut at every zero byte,
// are the program's arguments. The words must follow the splitting rules and the file name the
// extension rule, whatever the input.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }

  const std::string tail = zt::CommandTail(args);
  Check(tail.empty() || tail[0] != ' ');
  for (char c : tail) Check(c < 'a' || c > 'z');

  const std::vector<std::string> words = zt::SplitWords(tail, zt::kCommandWordSlots);
  Check(words.size() <= zt::kCommandWordSlots);
  for (const std::string& word : words) {
    Check(!word.empty());
    for (char c : word) Check(std::string(" ,;\"\x1b|<>").find(c) == std::string::npos);
  }

  const zt::CommandLine line = zt::ReadCommandWords(words);
  Check(line.default_image_name.rfind("385VS#", 0) == 0);
  Check(line.default_image_name.size() >= 10 &&
        line.default_image_name.substr(line.default_image_name.size() - 4) == ".INI");
  const std::string& file = line.user_file_path;
  if (!file.empty()) {
    const char last = file.back();
    const std::size_t separator = file.find_last_of("\\/");
    const std::size_t start =
        separator == std::string::npos ? (file.size() >= 2 && file[1] == ':' ? 2 : 0) : separator + 1;
    Check(last == '\\' || last == '/' || last == ':' || file.find('.', start) != std::string::npos);
  }
  return 0;
}

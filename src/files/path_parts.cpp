#include "files/path_parts.h"

#include "core/text.h"

namespace zt {

void SplitPath(const std::string& path, std::string& drive, std::string& directory, std::string& file_part) {
  drive.clear();
  directory.clear();
  file_part.clear();
  std::string rest = Trim(path);
  if (rest.empty() || rest.back() == ':' || IsPathSeparator(rest.back())) rest += "*.*";
  if (rest.size() > 1 && rest[1] == ':') {
    drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  const std::size_t last = rest.find_last_of("/\\");
  if (last != std::string::npos) {
    directory = rest.substr(0, last + 1);
    file_part = rest.substr(last + 1);
  } else {
    file_part = rest;
  }
  drive = Trim(drive);
  directory = Trim(directory);
  file_part = Trim(file_part);
}

std::string JoinPath(const std::string& drive, const std::string& directory, const std::string& file_part) {
  std::string joined;
  if (!drive.empty()) joined = std::string(1, drive[0]) + ":";
  joined += directory;
  if (!(directory.size() == 1 && IsPathSeparator(directory[0]))) joined += "/";
  return joined + file_part;
}

std::string RemoveSpaces(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

}  // namespace zt

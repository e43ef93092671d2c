#include "platform/dos_paths.h"

#include <cctype>

#include "core/text.h"
#include "platform/directory_search.h"

namespace zt {

bool ToSystemPath(const std::string& path, std::string& system_path) {
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    if (std::toupper(static_cast<unsigned char>(rest[0])) != 'C') return false;
    rest.erase(0, 2);
  }
  for (char& c : rest) {
    if (c == '\\') c = '/';
  }
  system_path = rest;
  return true;
}

std::string PathAsOnDisk(const std::string& path) {
  std::string system_path;
  if (!ToSystemPath(path, system_path)) return Upper(path);
  const std::size_t drive_length = path.size() - system_path.size();
  std::string shown = Upper(path.substr(0, drive_length));
  std::string directory;  // the system path of the elements so far
  bool resolving = true;
  std::size_t pos = drive_length;
  while (pos <= path.size()) {
    std::size_t end = pos;
    while (end < path.size() && !IsPathSeparator(path[end])) ++end;
    std::string element = path.substr(pos, end - pos);
    if (resolving && !element.empty()) {
      const std::optional<std::string> on_disk = NameOnDisk(directory, element);
      resolving = on_disk.has_value();
      element = on_disk.value_or(Upper(element));
    } else {
      element = Upper(element);
    }
    shown += element;
    directory += element;
    if (end < path.size()) {
      shown += path[end];
      directory += '/';
    }
    pos = end + 1;
  }
  return shown;
}

}  // namespace zt

#include "platform/dos_paths.h"

#include <cctype>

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

}  // namespace zt

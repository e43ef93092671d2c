// The folder and the last name of a system path ("/a/b/c" -> "/a/b" and "c").
#pragma once

#include <string>

namespace zt {

// "." for a bare name, "/" for a name in the root folder.
inline std::string FolderOfPath(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

inline std::string LastNameOfPath(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace zt

// Splitting and joining the paths the user types: an optional drive ("C:"), a directory and a
// file part. "\" and "/" both separate directories.
#pragma once

#include <string>

#include "platform/dos_paths.h"

namespace zt {

// An empty path, or one ending in ":" or a separator, gets the file part "*.*". The directory
// keeps its last separator ("DATA/", "/home/user/"); parts are trimmed of spaces.
void SplitPath(const std::string& path, std::string& drive, std::string& directory, std::string& file_part);
// The drive's letter, ":", the directory, "/" unless the directory is the root itself, and the
// file part. The directory comes without a trailing separator, as GetCurrentDir gives it.
std::string JoinPath(const std::string& drive, const std::string& directory, const std::string& file_part);
std::string RemoveSpaces(const std::string& text);

}  // namespace zt

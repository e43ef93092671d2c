// The process's current directory, for start-up, Quit and the drive and directory operations.
#pragma once

#include <string>

#include "core/error_numbers.h"

namespace zt {

// The absolute current directory ("/" for the root, no trailing "/"); 0 or an error number.
err::ErrorCode CurrentDirectory(std::string& directory);
// Changes the current directory; 0 or an error number (76 when it does not exist).
err::ErrorCode ChangeDirectory(const std::string& directory);
// True when the path names an existing file that is not a directory, its elements found
// whatever their letter case.
bool FileExists(const std::string& path);

}  // namespace zt

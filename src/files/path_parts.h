// Splitting and joining the paths the user types: an optional drive ("C:"), a directory and a
// file part. "\" and "/" both separate directories.
#pragma once

#include <string>

namespace zt {

// An empty path, or one ending in ":" or a separator, gets the file part "*.*". The directory
// keeps its last separator ("DATA/", "/home/user/"); parts are trimmed of spaces.
void SplitPath(const std::string& path, std::string& drive, std::string& directory, std::string& file_part);
// The drive's letter, ":", the directory, "/" unless the directory is the root itself, and the
// file part. The directory comes without a trailing separator, as GetCurrentDir gives it.
std::string JoinPath(const std::string& drive, const std::string& directory, const std::string& file_part);
std::string RemoveSpaces(const std::string& text);

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Turns a path the user typed into one for this system: separators become "/" and a drive "C:"
// is dropped ("C:DATA" is relative, "C:/DATA" absolute). False for any other drive letter.
bool ToSystemPath(const std::string& path, std::string& system_path);

}  // namespace zt

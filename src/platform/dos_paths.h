// DOS paths on this system: one drive, C:, stands for the whole file tree, and "\\" separates
// directories as "/" does.
#pragma once

#include <string>

namespace zt {

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Turns a path the user typed into one for this system: separators become "/" and a drive "C:"
// is dropped ("C:DATA" is relative, "C:/DATA" absolute). False for any other drive letter.
bool ToSystemPath(const std::string& path, std::string& system_path);

}  // namespace zt

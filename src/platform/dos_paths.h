// DOS paths on this system: one drive, C:, stands for the whole file tree, and "\\" separates
// directories as "/" does.
#pragma once

#include <string>

namespace zt {

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Turns a path the user typed into one for this system: separators become "/" and a drive "C:"
// is dropped ("C:DATA" is relative, "C:/DATA" absolute). False for any other drive letter.
bool ToSystemPath(const std::string& path, std::string& system_path);

// The path as the program shows it: the drive letter in upper case and the separators as given,
// each element that exists spelt as it is on disk (found letter case ignored, as files are
// opened) and every element from the first that does not exist in upper case.
std::string PathAsOnDisk(const std::string& path);

}  // namespace zt

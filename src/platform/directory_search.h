// Directory listings with names, dates and times, name patterns, and case-insensitive lookup
// of existing path elements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/error_numbers.h"

namespace zt {

struct DirectoryEntry {
  std::string name;  // the name on disk
  bool is_directory = false;
  // Local modification time.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Lists `directory` ("." for the current one): its files and subdirectories, without "." and
// "..", in the order the system's directory reading gives them (not sorted); other kinds of
// entries (devices, pipes, sockets) are left out, and a symbolic link counts as what it points
// to. 0 or an error number (76 when the directory does not exist, 70 when it may not be read).
err::ErrorCode SearchDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries);

// True when `name` matches `pattern`, letter case ignored: "*" stands for any run of characters,
// "?" for any one. As on DOS, a pattern ending in ".*" also matches a name without a ".", and one
// ending in "." matches names without an extension.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The name of the entry of `directory` ("" for the current one) that `name` stands for: `name`
// itself when it exists (or is "." or ".."), else the first entry equal to it letter case
// ignored; none when there is no such entry.
std::optional<std::string> NameOnDisk(const std::string& directory, const std::string& name);

// The path with every element that exists on disk spelt as on disk, found letter case ignored
// (an exact match wins). Elements from the first that does not exist are left as given.
std::string ResolvePathCase(const std::string& path);

}  // namespace zt

#include "platform/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <ctime>

#include "platform/os_errors.h"

namespace zt {

namespace {

char UpperChar(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperText(std::string text) {
  for (char& c : text) c = UpperChar(c);
  return text;
}

// Plain "*" and "?" matching, letter case ignored; "*" backtracks to its last position.
bool Glob(const std::string& name, const std::string& pattern) {
  std::size_t n = 0, p = 0;
  std::size_t star = std::string::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || UpperChar(pattern[p]) == UpperChar(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_n = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

err::ErrorCode DirectoryError(int e) {
  return (e == ENOENT || e == ENOTDIR) ? err::kPathNotFound : ErrorNumberFromErrno(e);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (Glob(name, pattern)) return true;
  if (name.find('.') != std::string::npos) return false;
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0) {
    return Glob(name, pattern.substr(0, pattern.size() - 2));
  }
  if (!pattern.empty() && pattern.back() == '.') return Glob(name, pattern.substr(0, pattern.size() - 1));
  return false;
}

err::ErrorCode SearchDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries) {
  entries.clear();
  const std::string base = directory.empty() ? "." : directory;
  DIR* dir = opendir(base.c_str());
  if (dir == nullptr) return DirectoryError(errno);
  const std::string prefix = base.back() == '/' ? base : base + "/";
  err::ErrorCode status = err::kNone;
  for (;;) {
    errno = 0;
    const dirent* item = readdir(dir);
    if (item == nullptr) {
      if (errno != 0) status = ErrorNumberFromErrno(errno);
      break;
    }
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (stat((prefix + name).c_str(), &st) != 0) continue;  // a dangling link names nothing to open
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
    DirectoryEntry entry;
    entry.name = name;
    entry.is_directory = S_ISDIR(st.st_mode);
    std::tm local{};
    const std::time_t when = st.st_mtime;
    if (localtime_r(&when, &local) != nullptr) {
      entry.year = local.tm_year + 1900;
      entry.month = local.tm_mon + 1;
      entry.day = local.tm_mday;
      entry.hour = local.tm_hour;
      entry.minute = local.tm_min;
      entry.second = local.tm_sec;
    }
    entries.push_back(std::move(entry));
  }
  closedir(dir);
  return status;
}

std::optional<std::string> NameOnDisk(const std::string& directory, const std::string& name) {
  const std::string folder = directory.empty() ? "." : directory;
  if (name == "." || name == ".." || Exists(folder + "/" + name)) return name;
  std::optional<std::string> found;
  if (DIR* dir = opendir(folder.c_str())) {
    const std::string wanted = UpperText(name);
    while (const dirent* item = readdir(dir)) {
      if (UpperText(item->d_name) == wanted) {
        found = item->d_name;
        break;
      }
    }
    closedir(dir);
  }
  return found;
}

std::string ResolvePathCase(const std::string& path) {
  std::string resolved = (!path.empty() && path[0] == '/') ? "/" : "";
  std::size_t pos = resolved.size();
  bool resolving = true;
  while (pos <= path.size()) {
    std::size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string element = path.substr(pos, end - pos);
    if (resolving && !element.empty()) {
      const std::optional<std::string> on_disk = NameOnDisk(resolved, element);
      resolving = on_disk.has_value();
      if (on_disk) element = *on_disk;
    }
    resolved += element;
    if (end < path.size()) resolved += '/';
    pos = end + 1;
  }
  return resolved;
}

}  // namespace zt

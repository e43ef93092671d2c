// A real temporary directory for tests that work on files. The process's current directory is
// put back and the tree removed when the test ends.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zt::testing {

class TempTree {
 public:
  TempTree() : start_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zt5307-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::perror("mkdtemp");
    root_ = std::filesystem::canonical(pattern).string();
  }
  ~TempTree() {
    std::error_code ignored;
    std::filesystem::current_path(start_, ignored);
    // Give back permissions a test took away, so everything can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
      if (it->is_directory(ignored)) chmod(it->path().c_str(), 0700);
    }
    chmod(root_.c_str(), 0700);
    std::filesystem::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }
  std::string MakeDir(const std::string& relative) const {
    std::filesystem::create_directories(Path(relative));
    return Path(relative);
  }
  std::string Write(const std::string& relative, const std::string& content = "") const {
    std::ofstream(Path(relative), std::ios::binary) << content;
    return Path(relative);
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The names in a directory of the tree, sorted.
  std::vector<std::string> Names(const std::string& relative = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(relative.empty() ? root_ : Path(relative)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // `names` of a directory of the tree in the order the system lists that directory: the order
  // of a directory search, which is not sorted. Names not in the directory are left out.
  std::vector<std::string> InListingOrder(const std::vector<std::string>& names,
                                          const std::string& relative = "") const {
    std::vector<std::string> ordered;
    for (const auto& entry : std::filesystem::directory_iterator(relative.empty() ? root_ : Path(relative))) {
      const std::string name = entry.path().filename().string();
      if (std::find(names.begin(), names.end(), name) != names.end()) ordered.push_back(name);
    }
    return ordered;
  }
  // Where `name` stands among `names` in that order, from 0.
  int ListingRank(const std::string& name, const std::vector<std::string>& names,
                  const std::string& relative = "") const {
    const std::vector<std::string> ordered = InListingOrder(names, relative);
    return static_cast<int>(std::find(ordered.begin(), ordered.end(), name) - ordered.begin());
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }
  // Sets the modification time to a local date and time.
  void SetTime(const std::string& relative, int year, int month, int day, int hour, int minute, int second) const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    utimbuf times{};
    times.actime = times.modtime = std::mktime(&local);
    utime(Path(relative).c_str(), &times);
  }
  void Enter(const std::string& relative = "") const {
    std::filesystem::current_path(relative.empty() ? root_ : Path(relative));
  }
  static std::string Cwd() { return std::filesystem::current_path().string(); }

 private:
  std::filesystem::path start_;
  std::string root_;
};

// Runs `scenario` in a child process as an ordinary user (nobody) when the tests run as root,
// so that permission checks apply; directly otherwise. The scenario's own test failures count.
// Everything it touches must be open to that user. Returns false when it failed.
inline bool AsOrdinaryUser(const std::function<void()>& scenario) {
  if (geteuid() != 0) {
    scenario();
    return true;
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const gid_t nogroup = 65534;
    if (setgroups(1, &nogroup) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    scenario();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zt::testing

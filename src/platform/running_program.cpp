#include "platform/running_program.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "zt5307/version.h"

extern char** environ;

namespace zt {

std::map<std::string, std::string> ProcessEnvironment() {
  std::map<std::string, std::string> environment;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const char* text = *entry;
    const char* equals = std::strchr(text, '=');
    if (equals == nullptr || equals == text) continue;
    environment[std::string(text, equals)] = std::string(equals + 1);
  }
  return environment;
}

std::string RunningProgramPath(const char* argv0) {
  char buffer[PATH_MAX + 1];
  const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
  if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
  if (argv0 != nullptr && std::strchr(argv0, '/') != nullptr) {
    if (char* resolved = realpath(argv0, nullptr)) {
      std::string path(resolved);
      free(resolved);
      return path;
    }
  }
  return argv0 != nullptr ? argv0 : "";
}

std::string InstalledDataDirectory(const std::string& program_path) {
  const std::size_t slash = program_path.rfind('/');
  if (slash != std::string::npos) {
    const std::string beside = program_path.substr(0, slash + 1) + "../" + ZT5307_RELATIVE_DATA_DIR;
    struct stat st {};
    if (stat(beside.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return std::filesystem::path(beside).lexically_normal();
  }
  return ZT5307_DATA_DIR;
}

}  // namespace zt

// Facts about the running process that every program needs: its environment, its own path
// and the folder of its installed data.
#pragma once

#include <map>
#include <string>

namespace zt {

// The process environment as a map (a later duplicate of a name replaces an earlier one).
std::map<std::string, std::string> ProcessEnvironment();
// The full path of the running program.
std::string RunningProgramPath(const char* argv0);
// The folder of the installed data: <prefix>/share/zt5307 beside the <prefix>/bin the program
// runs from, so an installation moved elsewhere still finds it; else the configured one.
std::string InstalledDataDirectory(const std::string& program_path);

}  // namespace zt

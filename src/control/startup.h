// Start-up: from the command line to the running editor.
#pragma once

#include <string>
#include <vector>

namespace zt {

struct Platform;

// Runs the whole program on the platform with the command-line words (without the program
// name); returns the process exit status once the program has ended.
int RunProgram(Platform& platform, const std::vector<std::string>& args);

}  // namespace zt

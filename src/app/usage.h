// What `zt5307 --help` and `zt5307 --version` print.
#pragma once

#include <string>
#include <vector>

namespace zt {

// The usage line printed for a bad command line, and the first line of the full usage.
inline constexpr const char* kUsageLine = " usage: zt5307 /EXPERT /GENE /#[01-99] [userfile[.RMX]]";

// The full usage: the usage line, every switch, the environment variables and the manual.
std::vector<std::string> UsageText();

// "zt5307 VERSION".
std::string VersionLine();

}  // namespace zt

// A path as the message line shows it: short enough to leave room for what follows it.
#pragma once

#include <string>

namespace zt {

struct Program;

// The home folder as "~", anything unprintable escaped.
std::string ShownPath(const Program& program, const std::string& path);

}  // namespace zt

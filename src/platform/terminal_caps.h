// Looks into the terminal's description without taking the terminal over.
#pragma once

#include <string>

namespace zt {

// The number of colours the terminal type (empty: $TERM) shows; 0 when it shows none or the
// type is unknown.
int TerminalColourCount(const std::string& term, int fd);

}  // namespace zt

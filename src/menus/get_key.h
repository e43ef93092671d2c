// The one keyboard read of the whole program.
#pragma once

#include <string>

namespace zt {

struct Program;

// Discards typed-ahead keys, shows the screen, waits for a key and returns its key string.
// Ctrl-C quits at once; a key after a shown error restores the file name first. A resize of
// the terminal that changes the screen's size ends the wait with keys::kScreenResized.
std::string GetKey(Program& program);

}  // namespace zt

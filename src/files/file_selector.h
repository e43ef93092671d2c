// The file-name dialog of Load and Save.
#pragma once

#include <string>

namespace zt {

struct Program;

// 0 when a name was accepted (spec then holds it in upper case), 1 when the user left with Esc.
int FileSelector(Program& program, std::string& spec);

}  // namespace zt

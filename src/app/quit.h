// Ends the program the orderly way: back to the start-up drive and directory, screen cleared.
#pragma once

namespace zt {

struct Program;

[[noreturn]] void Quit(Program& program);

}  // namespace zt

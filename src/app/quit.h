// Ends the program the orderly way: unsaved changes kept, back to the start-up drive and
// directory, screen cleared.
#pragma once

namespace zt {

struct Program;

[[noreturn]] void Quit(Program& program);

}  // namespace zt

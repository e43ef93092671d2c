// Ends the program the orderly way: unsaved changes kept, back to the start-up drive and
// directory, screen cleared.
#pragma once

namespace zt {

struct Program;

// Ends the program (throws ProgramExit), except when the unsaved changes cannot be kept: then
// the message line says so and Quit returns; Quit again, with the memory unchanged, leaves.
void Quit(Program& program);

}  // namespace zt

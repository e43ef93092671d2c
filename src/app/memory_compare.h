// File > Compare and Clone > Compare: the memory on screen against a clone file or against
// the radio, the differences listed in a window. Neither changes the memory, the current file
// name or the edit history.
#pragma once

namespace zt {

struct Program;

// Asks for a file as Load does and lists how it differs from the memory in the window
// "Memory | FILE". A file that cannot be read shows its error as Load does.
void CompareWithFile(Program& program);

// Reads the radio as PC <- TR does (progress, Esc, time-outs, the backup of a complete read)
// into a memory of its own and lists how it differs in the window "Memory | Radio". A failed
// read shows its error as PC <- TR does.
void CompareWithRadio(Program& program);

}  // namespace zt

// The clone operations as the editor runs them on its memory image: progress in the message
// line as it happens, the result left in the error status.
#pragma once

#include <string>

#include "clone/clone_transfer.h"

namespace zt {

struct Program;
class MemoryImage;

// Loads a clone file of the program's model; 0 or the error number. A file that ends before its
// last block loads, and leaves a notice of how many blocks it held in the error status.
int LoadIntoProgram(Program& program, const std::string& path);
// Loads like LoadIntoProgram and returns its error (0 or the number) without leaving it in the
// error status: the default image read behind a user's file that failed, whose error stays.
int LoadWithoutReport(Program& program, const std::string& path);
// Saves the memory image as a clone file; 0 or the error number.
int SaveFromProgram(Program& program, const std::string& path);
// A transfer with the radio on the chosen port at the program's speed; 0, 1, 77 or the port's
// open error. A complete read is also kept as a backup file; when that fails, its error is
// left in the error status while the read itself stays.
int TransferWithRadio(Program& program, CloneMode mode);
// Reads the radio as PC <- TR does, backup and all, into `into` instead of the program's
// memory; 0 or the error number, left in the error status as by TransferWithRadio.
int ReadRadioInto(Program& program, MemoryImage& into);

}  // namespace zt

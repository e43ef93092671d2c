// Drives and directories. One drive, C:, stands for the whole file tree.
#pragma once

#include <string>

namespace zt {

struct Program;

char CurrentDrive(const Program& program);
int SelectDrive(Program& program, const std::string& drive);
int GetCurrentDir(Program& program, std::string& directory);
int ChangeDir(Program& program, const std::string& directory);
void BuildDriveTable(Program& program);

}  // namespace zt

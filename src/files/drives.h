// Drives and directories. One drive, C:, stands for the whole file tree; a directory text starts
// with the root "/" and has no trailing separator. Each operation first clears the error status
// and leaves its failure there (71 disk not ready, 76 path not found, 68 device unavailable ...).
#pragma once

#include <string>

namespace zt {

struct Program;

char CurrentDrive(const Program& program);
// Makes the drive named by the first letter current. A letter with no drive leaves the current
// drive as it was and fails with 68.
int SelectDrive(Program& program, const std::string& drive);
// The current directory of the current drive; unchanged on failure.
int GetCurrentDir(Program& program, std::string& directory);
// Changes the current directory: absolute, relative, "..", with "/" or "\" and an optional
// "C:"; a trailing separator is ignored and existing names are found letter case ignored.
int ChangeDir(Program& program, const std::string& directory);
void BuildDriveTable(Program& program);

}  // namespace zt

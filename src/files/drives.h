// Drives and directories. One drive, C:, stands for the whole file tree; a directory text starts
// with the root "/" and has no trailing separator. Each operation returns its failure (71 disk
// not ready, 76 path not found, 68 device unavailable ...) for the caller to show.
#pragma once

#include <string>

#include "core/error_numbers.h"
#include "files/files_state.h"

namespace zt {

char CurrentDrive(const FilesState& files);
// Makes the drive named by the first letter current. A letter with no drive leaves the current
// drive as it was and fails with 68.
err::ErrorCode SelectDrive(FilesState& files, const std::string& drive);
// The current directory of the current drive; unchanged on failure.
err::ErrorCode GetCurrentDir(std::string& directory);
// Changes the current directory: absolute, relative, "..", with "/" or "\" and an optional
// "C:"; a trailing separator is ignored and existing names are found letter case ignored.
err::ErrorCode ChangeDir(const std::string& directory);
void BuildDriveTable(FilesState& files);

}  // namespace zt

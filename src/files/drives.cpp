// TEMPORARY minimal version; the files subsystem replaces it.
#include "files/drives.h"

#include "control/error_reporting.h"
#include "control/program.h"
#include "platform/file_system.h"

namespace zt {

char CurrentDrive(const Program&) { return 'C'; }

int SelectDrive(Program& program, const std::string& drive) {
  const int status = (!drive.empty() && (drive[0] == 'C' || drive[0] == 'c')) ? 0 : 68;
  SetErrorStatus(program, status);
  return status;
}

int GetCurrentDir(Program& program, std::string& directory) {
  const int status = CurrentDirectory(directory);
  SetErrorStatus(program, status);
  return status;
}

int ChangeDir(Program& program, const std::string& directory) {
  const int status = ChangeDirectory(directory);
  SetErrorStatus(program, status);
  return status;
}

void BuildDriveTable(Program&) {}

}  // namespace zt

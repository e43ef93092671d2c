#include "files/drives.h"

#include <cctype>

#include "core/error_state.h"
#include "core/program.h"
#include "files/path_parts.h"
#include "platform/directory_search.h"
#include "platform/file_system.h"
#include "widgets/message_line.h"

namespace zt {

namespace {

constexpr char kOnlyDrive = 'C';

int Finish(Program& program, int status) {
  SetErrorStatus(program.errors, status);
  return status;
}

}  // namespace

char CurrentDrive(const Program& program) { return program.files.current_drive; }

int SelectDrive(Program& program, const std::string& drive) {
  ClearErrorStatus(program.errors);
  const char letter = drive.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  // The file tree is always there: the one drive is always ready.
  if (letter != kOnlyDrive) return Finish(program, err::kDeviceUnavailable);
  program.files.current_drive = letter;
  return 0;
}

int GetCurrentDir(Program& program, std::string& directory) {
  ClearErrorStatus(program.errors);
  std::string current;
  const int status = CurrentDirectory(current);
  if (status == 0) directory = current;
  return Finish(program, status);
}

int ChangeDir(Program& program, const std::string& directory) {
  ClearErrorStatus(program.errors);
  std::string path;
  if (!ToSystemPath(directory, path)) return Finish(program, err::kDeviceUnavailable);
  if (path.empty()) {
    // "C:" alone names the current directory of the drive.
    return Finish(program, directory.empty() ? err::kPathNotFound : 0);
  }
  if (path != "/" && path.back() == '/') path.pop_back();
  return Finish(program, ChangeDirectory(ResolvePathCase(path)));
}

void BuildDriveTable(Program& program) {
  program.files.drive_table.fill(false);
  program.files.drive_table[kOnlyDrive - 'A'] = true;
}

}  // namespace zt

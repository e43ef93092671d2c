#include "files/drives.h"

#include <cctype>

#include "files/path_parts.h"
#include "platform/directory_search.h"
#include "platform/file_system.h"

namespace zt {

namespace {

constexpr char kOnlyDrive = 'C';

}  // namespace

char CurrentDrive(const FilesState& files) { return files.current_drive; }

err::ErrorCode SelectDrive(FilesState& files, const std::string& drive) {
  const char letter = drive.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  // The file tree is always there: the one drive is always ready.
  if (letter != kOnlyDrive) return err::kDeviceUnavailable;
  files.current_drive = letter;
  return err::kNone;
}

err::ErrorCode GetCurrentDir(std::string& directory) {
  std::string current;
  const err::ErrorCode status = CurrentDirectory(current);
  if (status == err::kNone) directory = current;
  return status;
}

err::ErrorCode ChangeDir(const std::string& directory) {
  std::string path;
  if (!ToSystemPath(directory, path)) return err::kDeviceUnavailable;
  if (path.empty()) {
    // "C:" alone names the current directory of the drive.
    return directory.empty() ? err::kPathNotFound : err::kNone;
  }
  if (path != "/" && path.back() == '/') path.pop_back();
  return ChangeDirectory(ResolvePathCase(path));
}

void BuildDriveTable(FilesState& files) {
  files.drive_table.fill(false);
  files.drive_table[kOnlyDrive - 'A'] = true;
}

}  // namespace zt

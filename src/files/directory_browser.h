// The list through which the user moves between drives and directories and picks a file.
#pragma once

#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "files/files_context.h"
#include "platform/console.h"

namespace zt {

struct FilesState;
struct ScreenSpan;

// One entry of the list: a name column and two information columns of 8.
struct DirEntry {
  enum class Kind { File, Parent, Directory, Drive };
  Kind kind = Kind::File;
  // The name column's text: 8.3 names with the base from column 1 and "." and the extension
  // from column 9 ("AB      .RMX"), longer names cut to 12 cells with a "~"; ".."; "[-C-]" for
  // a drive.
  std::string name;
  std::string info1;  // yy-mm-dd, "  <DIR>" or blank
  std::string info2;  // hh:mm:ss or blank
  // The name on disk, whole: what a pick returns and what a directory entry enters.
  std::string full_name;
};

constexpr int kMaxListEntries = 100;

// Fills the list for the current directory: the files matching `file_part` (letter case
// ignored), ".." unless `directory` is the root, the subdirectories, then one entry per usable
// drive, at most 100 in all. Returns the error of a directory that cannot be read (no entries
// then).
err::ErrorCode ReadDirectory(const FilesState& files, std::vector<DirEntry>& entries, const std::string& file_part,
                             const std::string& directory);

// The lines shown for the entries, 30 cells each: the name column of 13, the first information
// column, a space, the second information column. Names longer than 8.3 are cut to fit the name
// column with a "~" marking the cut (see the layout in the browser); the entry keeps the name.
std::vector<std::string> EntryLines(const std::vector<DirEntry>& entries);

// A framed list of `rows` lines at the text cursor, titled, scrolled with Up and Down (Ctrl-E,
// Ctrl-X); other keys are ignored. `selection` is the index of the highlighted line, `highlight`
// the span the highlight toggled last. Returns Enter or Esc with the cursor back at the window's
// top-left corner.
Key ChooseFromList(const Ui& ui, ScreenSpan& highlight, int& selection, const std::string& title,
                   const std::vector<std::string>& lines, int rows, int foreground, int background);

// The list of the current drive and directory until a file is picked (0: file_part is its
// name, drive and directory where it lies), Esc (-1), or an error that even the last good
// drive and directory cannot get over (its number).
int FileList(const FilesContext& context, std::string& drive, std::string& directory, std::string& file_part);

// Lets the user pick from the list opened on `pattern`; returns the picked file's whole path,
// the pattern in the directory the user moved to after Esc, or the pattern unchanged after an
// error (which is shown at once; the drive and directory current before are restored).
std::string BrowseForFile(const FilesContext& context, const std::string& pattern);

}  // namespace zt

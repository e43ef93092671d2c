#include "files/directory_browser.h"

#include <algorithm>
#include <cctype>

#include "core/text.h"
#include "files/drives.h"
#include "files/files_state.h"
#include "files/path_parts.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/directory_search.h"
#include "platform/key_bindings.h"
#include "platform/utf8.h"
#include "widgets/boxes.h"
#include "widgets/get_key.h"
#include "widgets/highlight.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {

namespace {

constexpr std::size_t kNameColumn = 13;
// What the name column shows: an 8.3 name takes 12 cells, one blank separates the dates.
constexpr std::size_t kShownName = kNameColumn - 1;
constexpr std::size_t kBaseColumns = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr char kCutMarker = '~';
constexpr int kListRows = 10;

// The name as the screen can show it, one CP437 cell per character; "?" for what the code page
// has no glyph for and for control characters (the name itself is kept whole for the pick).
std::string DisplayName(const std::string& name) {
  std::string shown;
  for (std::size_t i = 0; i < name.size();) {
    const Utf8Char character = DecodeUtf8(std::string_view(name).substr(i));
    i += character.length;
    const int code = character.kind == Utf8Char::Kind::kCodePoint ? UnicodeToCp437(character.code_point) : -1;
    shown.push_back(code >= 32 && code != 127 ? static_cast<char>(code) : '?');
  }
  return shown;
}

// The name column's text, never wider than 12 cells, so the information columns stay where an
// 8.3 list has them. An extension of up to three characters after the last "." always shows
// from column 9 ("AB.RMX" as "AB      .RMX"); a longer base is cut to seven characters and
// the marker ("LONGNAM~.RMX"). Other names show as they are when they fit, else their first
// eleven characters and the marker.
std::string NameLayout(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  const bool short_extension =
      dot != std::string::npos && dot > 0 && name.size() - dot - 1 >= 1 && name.size() - dot - 1 <= kExtensionLength;
  if (short_extension) {
    std::string base = name.substr(0, dot);
    if (base.size() > kBaseColumns) base = base.substr(0, kBaseColumns - 1) + kCutMarker;
    return PadTo(base, kBaseColumns) + name.substr(dot);
  }
  if (name.size() <= kShownName) return name;
  return name.substr(0, kShownName - 1) + kCutMarker;
}

std::string DateText(const DirectoryEntry& e) {
  return TwoDigits(e.year % 100) + "-" + TwoDigits(e.month) + "-" + TwoDigits(e.day);
}

std::string TimeText(const DirectoryEntry& e) {
  return TwoDigits(e.hour) + ":" + TwoDigits(e.minute) + ":" + TwoDigits(e.second);
}

const std::string kBlank8(8, ' ');
const std::string kDirInfo = "  <DIR> ";

}  // namespace

err::ErrorCode ReadDirectory(const FilesState& files, std::vector<DirEntry>& entries, const std::string& file_part,
                             const std::string& directory) {
  entries.clear();
  std::vector<DirectoryEntry> found;
  if (const err::ErrorCode status = SearchDirectory(".", found); status != err::kNone) return status;
  const auto full = [&] { return entries.size() >= static_cast<std::size_t>(kMaxListEntries); };
  const std::string pattern = Upper(file_part);
  for (const DirectoryEntry& e : found) {
    if (full()) break;
    if (e.is_directory || !MatchesPattern(e.name, pattern)) continue;
    entries.push_back({DirEntry::Kind::File, NameLayout(DisplayName(e.name)), DateText(e), TimeText(e), e.name});
  }
  if (!full() && directory != "/" && directory != "\\") {
    entries.push_back({DirEntry::Kind::Parent, "..", kDirInfo, kBlank8, ".."});
  }
  for (const DirectoryEntry& e : found) {
    if (full()) break;
    if (!e.is_directory) continue;
    entries.push_back({DirEntry::Kind::Directory, NameLayout(DisplayName(e.name)), kDirInfo, TimeText(e), e.name});
  }
  for (char letter = 'A'; letter <= 'Z' && !full(); ++letter) {
    if (!files.drive_table[static_cast<std::size_t>(letter - 'A')]) continue;
    entries.push_back({DirEntry::Kind::Drive, std::string("[-") + letter + "-]", kBlank8, kBlank8, ""});
  }
  return err::kNone;
}

std::vector<std::string> EntryLines(const std::vector<DirEntry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const DirEntry& e : entries)
    lines.push_back(PadTo(e.name, kNameColumn) + PadTo(e.info1, 8) + " " + PadTo(e.info2, 8));
  return lines;
}

namespace {
enum class ListAction { kNothing, kChoose, kNext, kPrevious };

// The list's keys: Enter and Esc end the choice (the caller tells them apart).
const KeyBindings<ListAction>& ListBindings() {
  using namespace keys;
  static const KeyBindings<ListAction> bindings{
      {kEnter, ListAction::kChoose},  {kEsc, ListAction::kChoose},  {kDown, ListAction::kNext},
      {Ctrl('X'), ListAction::kNext}, {kUp, ListAction::kPrevious}, {Ctrl('E'), ListAction::kPrevious},
  };
  return bindings;
}
}  // namespace

Key ChooseFromList(const Ui& ui, ScreenSpan& highlight, int& selection, const std::string& title,
                   const std::vector<std::string>& lines, int rows, int foreground, int background) {
  TextScreen& screen = ui.screen;
  const int top = screen.CursorRow();
  const int left = screen.CursorColumn();
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  const int width = static_cast<int>(longest);
  const int count = static_cast<int>(lines.size());
  if (rows < 1) rows = 1;

  screen.SetColours(foreground, background);
  DrawBox(screen, FrameStyleFor(ui.settings), top, left, top + rows + 1, left + width + 1);
  if (!title.empty()) {
    screen.PrintAt(top, left + 1, "[" + title.substr(0, static_cast<std::size_t>(std::max(width - 2, 0))) + "]");
  }

  const int last = std::max(count, 1) - 1;
  selection = std::clamp(selection, 0, last);
  int first = std::max(0, selection - rows + 1);  // the line in the window's first row
  for (;;) {
    screen.SetColours(foreground, background);
    for (int r = 0; r < rows; ++r) {
      const int index = first + r;
      const std::string text =
          index < count ? PadTo(lines[static_cast<std::size_t>(index)], longest) : std::string(longest, ' ');
      screen.PrintAt(top + 1 + r, left + 1, text);
    }
    if (count > 0) ToggleHighlight(ui, highlight, top + 1 + selection - first, left + 1, width);

    const Key key = GetKey(ui);
    switch (ListBindings().Find(key).value_or(ListAction::kNothing)) {
      case ListAction::kChoose:
        screen.Locate(top, left);
        return key;
      case ListAction::kNext:
        selection = std::min(selection + 1, last);
        break;
      case ListAction::kPrevious:
        selection = std::max(selection - 1, 0);
        break;
      case ListAction::kNothing:
        break;
    }
    if (selection < first) first = selection;
    if (selection > first + rows - 1) first = selection - rows + 1;
  }
}

int FileList(const FilesContext& context, std::string& drive, std::string& directory, std::string& file_part) {
  const Ui& ui = context.ui;
  FilesState& files = context.files;
  drive = std::string(1, CurrentDrive(files));
  if (const err::ErrorCode status = GetCurrentDir(directory); status != err::kNone) return status;
  std::string good_drive = drive;
  std::string good_directory = directory;
  bool have_good = false;               // a list has been read on the good drive and directory
  err::ErrorCode failure = err::kNone;  // what the last step failed with
  for (;;) {
    if (failure != err::kNone) {
      ReportError(ui, failure);
      ShowFileName(ui);
      SelectDrive(files, good_drive);
      if (const err::ErrorCode status = ChangeDir(good_directory); status != err::kNone) return status;
    }
    const bool retrying = failure != err::kNone;
    failure = err::kNone;

    drive = std::string(1, CurrentDrive(files));
    std::vector<DirEntry> entries;
    err::ErrorCode status = GetCurrentDir(directory);
    if (status == err::kNone) status = ReadDirectory(files, entries, file_part, directory);
    if (status != err::kNone) {
      // Not even the last good directory can be read again: give up.
      if (!have_good || retrying) return status;
      failure = status;
      continue;
    }
    good_drive = drive;
    good_directory = directory;
    have_good = true;

    const std::vector<std::string> lines = EntryLines(entries);
    int selection = 0;
    const Key key = ChooseFromList(ui, context.highlight, selection, ShownSafely(JoinPath(drive, directory, file_part)),
                                   lines, kListRows, 7, 0);
    if (key == keys::kEsc) return -1;
    if (entries.empty()) continue;
    const DirEntry& chosen = entries[static_cast<std::size_t>(selection)];
    switch (chosen.kind) {
      case DirEntry::Kind::Drive:
        failure = SelectDrive(files, chosen.name.substr(2, 1));
        break;
      case DirEntry::Kind::Parent:
        failure = ChangeDir("..");
        break;
      case DirEntry::Kind::Directory:
        // "./" keeps a name such as "a:b" from reading as a drive.
        failure = ChangeDir("./" + chosen.full_name);
        break;
      case DirEntry::Kind::File:
        file_part = chosen.full_name;
        drive = good_drive;
        directory = good_directory;
        return 0;
    }
  }
}

std::string BrowseForFile(const FilesContext& context, const std::string& pattern) {
  const Ui& ui = context.ui;
  FilesState& files = context.files;
  std::string result = pattern;
  const std::string saved_drive(1, CurrentDrive(files));
  std::string saved_directory;
  const bool saved_known = GetCurrentDir(saved_directory) == err::kNone;

  std::string drive, directory, file_part;
  SplitPath(pattern, drive, directory, file_part);
  const char letter =
      drive.empty() ? CurrentDrive(files) : static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  err::ErrorCode failure = err::kNone;
  if (letter >= 'A' && letter <= 'Z') failure = SelectDrive(files, std::string(1, letter));
  if (letter >= 'A' && letter <= 'Z' && failure == err::kNone) {
    if (directory.empty()) failure = GetCurrentDir(directory);
    if (failure == err::kNone) failure = ChangeDir(directory);
    if (failure == err::kNone) {
      std::string list_drive, list_directory;
      const int status = FileList(context, list_drive, list_directory, file_part);
      if (status == 0 || status == -1) {
        std::string now;
        failure = GetCurrentDir(now);
        if (failure == err::kNone) result = JoinPath(std::string(1, CurrentDrive(files)), now, file_part);
      } else {
        failure = static_cast<err::ErrorCode>(status);
      }
    }
  }
  if (failure != err::kNone) {
    result = pattern;
    ReportError(ui, failure);
    ShowFileName(ui);
    err::ErrorCode restore = SelectDrive(files, saved_drive);
    if (restore == err::kNone && saved_known) restore = ChangeDir(saved_directory);
    if (restore != err::kNone) ReportError(ui, restore);
  }
  return result;
}

}  // namespace zt

#include "files/file_selector.h"

#include <algorithm>

#include "core/settings.h"
#include "core/text.h"
#include "core/text_screen.h"
#include "files/directory_browser.h"
#include "files/path_parts.h"
#include "platform/console.h"
#include "platform/key_bindings.h"
#include "widgets/boxes.h"
#include "widgets/get_key.h"
#include "widgets/line_edit.h"
#include "widgets/ui.h"

namespace zt {

namespace {

constexpr int kFieldRow = 3;
constexpr int kLabelColumn = 12;
constexpr int kFieldColumn = 18;
constexpr int kFieldWidth = 36;
// Room for a typed path; a longer path picked in the list is held whole.
constexpr std::size_t kFieldLength = 255;

bool IsProposal(const std::string& text) {
  const std::string upper = Upper(text);
  const std::string proposal = "NONAME.RMX";
  const std::size_t at = upper.find(proposal);
  return at != std::string::npos && at + proposal.size() == upper.size();
}

bool IsPattern(const std::string& file_part) {
  return file_part.empty() || file_part.find_first_of("*?") != std::string::npos;
}

std::string Accepted(std::string text) {
  if (text.find('.') == std::string::npos) text += ".RMX";
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return Upper(text);
}

enum class FileAction { kAccept, kCancel };

// The keys that end the line editor and that the selector acts on.
const KeyBindings<FileAction>& FileBindings() {
  static const KeyBindings<FileAction> bindings{{keys::kEnter, FileAction::kAccept}, {keys::kEsc, FileAction::kCancel}};
  return bindings;
}

// Shows the proposal as the editor would, with the cursor after it, and reads the first key.
Key ProposalKey(const Ui& ui, const std::string& text) {
  TextScreen& screen = ui.screen;
  const int length = static_cast<int>(text.size());
  const int first = length + 1 > kFieldWidth + 1 ? length + 1 - kFieldWidth : 1;
  screen.SetColours(7, 0);
  screen.PrintAt(kFieldRow, kFieldColumn, text.substr(static_cast<std::size_t>(first - 1), kFieldWidth));
  screen.Locate(kFieldRow, kFieldColumn + length + 1 - first);
  screen.SetCursorShape(ui.overwrite_mode ? CursorShape::Block : CursorShape::Underline);
  const Key key = GetKey(ui);
  screen.SetCursorShape(CursorShape::Hidden);
  return key;
}

}  // namespace

int FileSelector(const FilesContext& context, std::string& pattern) {
  const Ui& ui = context.ui;
  TextScreen& screen = ui.screen;
  std::string text = Trim(pattern);
  screen.SetColours(7, 0);
  DrawWindow(screen, FrameStyleFor(ui.settings), 2, 10, 2, 46);
  screen.PrintAt(kFieldRow, kLabelColumn, "FILE: ");

  int cursor = static_cast<int>(text.size()) + 1;
  Key first_key;
  if (IsProposal(text)) {
    const Key key = ProposalKey(ui, text);
    if (key.IsCharacter() && key.ch >= ' ' && key.ch <= 'z') {
      // A new name replaces the proposal at the first keystroke.
      text = std::string(1, key.ch);
      cursor = 2;
    } else {
      first_key = key;
    }
  }

  bool list_framed = false;
  for (;;) {
    screen.SetColours(7, 0);
    screen.Locate(kFieldRow, kFieldColumn);
    int first = 1;
    const int max_len = static_cast<int>(std::max(kFieldLength, text.size()));
    const Key key = LineEdit(ui, text, max_len, kFieldWidth, cursor, first, first_key, ui.settings.printable_chars);
    first_key = keys::kNone;
    text = Trim(text);
    cursor = static_cast<int>(text.size()) + 1;
    const std::optional<FileAction> action = FileBindings().Find(key);
    if (action == FileAction::kCancel) return 1;
    if (action != FileAction::kAccept) continue;  // the line editor goes on

    std::string drive, directory, file_part;
    SplitPath(text, drive, directory, file_part);
    if (!IsPattern(file_part)) {
      pattern = Accepted(text);
      return 0;
    }
    if (!list_framed) {
      DrawWindow(screen, FrameStyleFor(ui.settings), 2, 10, 16, 46);
      DrawWindow(screen, FrameStyleFor(ui.settings), 2, 10, 2, 46);
      list_framed = true;
    }
    const std::size_t shown = std::min(text.size(), static_cast<std::size_t>(kFieldWidth));
    screen.PrintAt(kFieldRow, kLabelColumn, "FILE: " + text.substr(text.size() - shown));
    screen.Locate(5, 13);
    text = BrowseForFile(context, drive + directory + file_part);
    cursor = static_cast<int>(text.size()) + 1;
  }
}

}  // namespace zt

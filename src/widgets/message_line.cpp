#include "widgets/message_line.h"

#include "core/error_state.h"
#include "core/menu_path.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/text_screen.h"
#include "platform/dos_paths.h"
#include "widgets/cell_colours.h"
#include "widgets/notice.h"
#include "widgets/ui.h"

namespace zt {

std::string ProductTitle() { return "ZT-5307(FOR TV-H385VS)"; }

void StatusLine(const Ui& ui, int foreground, int background, const std::string& text) {
  TextScreen& screen = ui.screen;
  const int width = screen.Columns();
  const std::string title = ProductTitle();
  const int row = screen.Rows();
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  if (ui.settings.colour_display == 0 && background > 8) background -= 8;
  screen.SetColours(foreground, background);
  screen.PrintAt(row, 1, text);
  screen.SetColours(7, 0);
  const int text_length = static_cast<int>(text.size());
  const int title_length = static_cast<int>(title.size());
  if (text_length + title_length < width)
    screen.Print(std::string(static_cast<std::size_t>(width - text_length - title_length - 1), ' '));
  screen.PrintAt(row, width - title_length, title);
  screen.Locate(saved_row, saved_column);
}

void ReportError(const Ui& ui, int number) { SetErrorStatus(ui.errors, number); }

void ReportError(const Ui& ui, int number, std::string reason) { SetErrorReason(ui.errors, number, std::move(reason)); }

void ShowMessage(const Ui& ui, const std::string& text) {
  TextScreen& screen = ui.screen;
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const CellColours saved = GetCellColours(ui, saved_row, saved_column);
  auto& errors = ui.errors;
  // The file name as ShownFileName gives it, whatever its letter case, is the moment a pending
  // error shows.
  if (Upper(text) == Upper(ShownSafely(ui.settings.current_file_name)) && errors.error_status > 0) {
    const std::string words = errors.reason.empty() ? ErrorText(ui.errors, errors.error_status) : errors.reason;
    StatusLine(ui, 0, 15, "ERROR: " + words);
    errors.message_pending = errors.error_status;
    errors.error_status = 0;
  } else {
    StatusLine(ui, 7, 0, text);
  }
  if (ui.menu_path.Depth() == 1) {
    screen.SetColours(7, 0);
    screen.PrintAt(1, 2, "[ ESC ]..Top Menu");
  }
  DrawNotice(ui);
  screen.SetColours(saved.foreground, saved.background);
  screen.Locate(saved_row, saved_column);
}

void SetCurrentFileName(Settings& settings, const std::string& name) {
  settings.current_file_name = name;
  settings.shown_file_name = PathAsOnDisk(name);
}

std::string ShownFileName(const Settings& settings) {
  const std::string upper = Upper(settings.current_file_name);
  return ShownSafely(Upper(settings.shown_file_name) == upper ? settings.shown_file_name : upper);
}

void ShowFileName(const Ui& ui) { ShowMessage(ui, ShownFileName(ui.settings)); }

}  // namespace zt

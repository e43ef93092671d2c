#include "widgets/message_line.h"

#include "core/program.h"
#include "core/text.h"
#include "platform/dos_paths.h"
#include "widgets/cell_colours.h"
#include "widgets/notice.h"

namespace zt {

std::string ProductTitle() { return "ZT-5307(FOR TV-H385VS)"; }

void StatusLine(Program& program, int foreground, int background, const std::string& text) {
  TextScreen& screen = program.screen;
  const int width = screen.Columns();
  const std::string title = ProductTitle();
  const int row = screen.Rows();
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  if (program.settings.colour_display == 0 && background > 8) background -= 8;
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

void ShowMessage(Program& program, const std::string& text) {
  TextScreen& screen = program.screen;
  const int saved_row = screen.CursorRow();
  const int saved_column = screen.CursorColumn();
  const CellColours saved = GetCellColours(program, saved_row, saved_column);
  auto& errors = program.errors;
  // The file name as ShownFileName gives it, whatever its letter case, is the moment a pending
  // error shows.
  if (Upper(text) == Upper(ShownSafely(program.settings.current_file_name)) && errors.error_status > 0) {
    const std::string words = errors.reason.empty() ? ErrorText(program.errors, errors.error_status) : errors.reason;
    StatusLine(program, 0, 15, "ERROR: " + words);
    errors.message_pending = errors.error_status;
    errors.error_status = 0;
  } else {
    StatusLine(program, 7, 0, text);
  }
  if (program.menus.path.Depth() == 1) {
    screen.SetColours(7, 0);
    screen.PrintAt(1, 2, "[ ESC ]..Top Menu");
  }
  DrawNotice(program);
  screen.SetColours(saved.foreground, saved.background);
  screen.Locate(saved_row, saved_column);
}

void SetCurrentFileName(Program& program, const std::string& name) {
  program.settings.current_file_name = name;
  program.settings.shown_file_name = PathAsOnDisk(name);
}

std::string ShownFileName(const Program& program) {
  const Settings& settings = program.settings;
  const std::string upper = Upper(settings.current_file_name);
  return ShownSafely(Upper(settings.shown_file_name) == upper ? settings.shown_file_name : upper);
}

void ShowFileName(Program& program) { ShowMessage(program, ShownFileName(program)); }

}  // namespace zt

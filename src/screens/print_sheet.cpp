#include "screens/print_sheet.h"

#include "core/program.h"
#include "core/screen_templates.h"
#include "core/text.h"
#include "platform/platform.h"
#include "widgets/message_line.h"

namespace zt {

int PrintSheet(Program& program) {
  ClearErrorStatus(program.errors);
  Printer& printer = program.platform.printer;
  if (int error = printer.Begin(); error != 0) {
    SetErrorStatus(program.errors, error);
    return error;
  }
  const auto& sheet = program.screens.sheet;
  int error = 0;
  for (const std::string& line : sheet) {
    if (error != 0) break;
    error = printer.PrintLine(TrimRight(BoxToAscii(line)));
  }
  if (error == 0) error = printer.PrintLine("");
  // The job is closed even after a failed line, so the spooler and the device are let go.
  const int end_error = printer.End();
  if (error == 0) error = end_error;
  SetErrorStatus(program.errors, error);
  return error;
}

}  // namespace zt

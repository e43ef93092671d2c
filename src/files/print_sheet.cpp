#include "files/print_sheet.h"

#include "control/error_reporting.h"
#include "control/program.h"
#include "control/text.h"
#include "screens/screen_templates.h"

namespace zt {

int PrintSheet(Program& program) {
  ClearErrorStatus(program);
  Printer& printer = program.platform.printer;
  if (int error = printer.Begin(); error != 0) {
    SetErrorStatus(program, error);
    return error;
  }
  const auto& sheet = program.screens.sheet;
  int error = 0;
  for (std::size_t line = 1; line < sheet.size() && error == 0; ++line) {
    error = printer.PrintLine(TrimRight(BoxToAscii(sheet[line])));
  }
  if (error == 0) error = printer.PrintLine("");
  // The job is closed even after a failed line, so the spooler and the device are let go.
  const int end_error = printer.End();
  if (error == 0) error = end_error;
  SetErrorStatus(program, error);
  return error;
}

}  // namespace zt

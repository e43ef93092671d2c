#include "screens/print_sheet.h"

#include "core/screen_templates.h"
#include "core/text.h"

namespace zt {

err::ErrorCode PrintSheet(const std::vector<std::string>& sheet, Printer& printer) {
  if (const err::ErrorCode error = printer.Begin(); error != err::kNone) return error;
  err::ErrorCode error = err::kNone;
  for (const std::string& line : sheet) {
    if (error != err::kNone) break;
    error = printer.PrintLine(TrimRight(BoxToAscii(line)));
  }
  if (error == err::kNone) error = printer.PrintLine("");
  // The job is closed even after a failed line, so the spooler and the device are let go.
  const err::ErrorCode end_error = printer.End();
  if (error == err::kNone) error = end_error;
  return error;
}

}  // namespace zt

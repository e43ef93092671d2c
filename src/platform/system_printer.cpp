// TEMPORARY stand-in; replaced by the real printer.
#include "platform/system_printer.h"

namespace zt {

int SystemPrinter::Begin() { return 68; }
int SystemPrinter::PrintLine(const std::string&) { return 68; }
int SystemPrinter::End() { return 0; }

}  // namespace zt

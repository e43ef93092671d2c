// TEMPORARY stand-in; the sheet and printing code replaces it.
#include "files/print_sheet.h"

namespace zt {

int PrintSheet(Program&) { return 0; }

}  // namespace zt

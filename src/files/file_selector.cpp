// TEMPORARY stand-in; the files subsystem replaces it.
#include "files/file_selector.h"

namespace zt {

int FileSelector(Program&, std::string&) { return 1; }

}  // namespace zt

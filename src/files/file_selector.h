// The file-name dialog of Load and Save.
#pragma once

#include <string>

#include "files/files_context.h"

namespace zt {

// Asks for a file name in a one-line field proposing `pattern`, a name or a pattern; a pattern
// ("*", "?", or only a drive or directory) opens the list to pick from. Returns 0 when a name
// was accepted: `pattern` then holds it in upper case with "/" separators and ".RMX" added when
// it has no "." at all. Returns 1 when the user left with Esc (`pattern` unchanged).
int FileSelector(const FilesContext& context, std::string& pattern);

}  // namespace zt

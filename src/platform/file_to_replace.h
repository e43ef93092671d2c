// What a file about to be replaced holds, so that it can be kept first.
#pragma once

#include <string>

namespace zt {

// The contents of the regular file that writing to `name` (a name as the user gives it: "C:",
// "\\", any letter case) would replace. 0 with the contents and the system path as spelt on
// disk; 53 when nothing would be replaced (no such file, the null device, no regular file);
// or the error number of the failed read.
int ReadFileToReplace(const std::string& name, std::string& contents, std::string& system_path);

}  // namespace zt

// Clone files: the memory image as 127 lines of hexadecimal text.
#pragma once

#include <string>

namespace zt {

struct Program;

// 0, 78 for a file that is not a clone file of this model, or the error number of a failed
// file operation; the result is also left in the error status.
int LoadCloneFile(Program& program, const std::string& path, const std::string& model_code, const std::string& model_revision);
int SaveCloneFile(Program& program, const std::string& path, const std::string& model_code, const std::string& model_revision);

}  // namespace zt

// TEMPORARY stand-in; replaced by the clone-file reader and writer.
#include "clone/clone_file.h"

namespace zt {

int LoadCloneFile(Program&, const std::string&, const std::string&, const std::string&) { return 53; }
int SaveCloneFile(Program&, const std::string&, const std::string&, const std::string&) { return 70; }

}  // namespace zt

// TEMPORARY stand-in; replaced by the line editors.
#include "screens/line_edit.h"

namespace zt {

std::string LineEdit(Program&, std::string&, int, int, int&, int&, const std::string& key, const std::string&) { return key; }
std::string OptionEdit(Program&, const std::string&, const std::string&, std::string&, const std::string& key, bool) { return key; }
int FindOption(const std::string&, const std::string&) { return 0; }

}  // namespace zt

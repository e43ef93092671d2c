// TEMPORARY stand-in; replaced by field editing.
#include "screens/field_editing.h"

namespace zt {

void EditField(Program&, int, int, const std::string&, const std::string&) {}

}  // namespace zt

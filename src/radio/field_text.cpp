// TEMPORARY stand-in; the radio data model replaces it.
#include "radio/field_text.h"

namespace zt {

std::string FieldText(Program&, int, int, int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' '); }

}  // namespace zt

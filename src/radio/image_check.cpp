// TEMPORARY stand-in; the radio data model replaces it.
#include "radio/image_check.h"

namespace zt {

int CheckImage(Program&) { return 0; }

}  // namespace zt

// Program-wide state of the radio data model (derived range and mode tables).
#pragma once

namespace zt {

struct RadioState {};

}  // namespace zt

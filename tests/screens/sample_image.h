// A legal memory with the values a technician's default image holds: the marine ranges, the
// seven modes, the distress channels, the ITU simplex channels and the common settings.
#pragma once

namespace zt {
struct Program;
}

namespace zt::testing {

// Fills the program's memory image and rebuilds the range and mode tables from it.
void FillSampleImage(Program& program);

}  // namespace zt::testing

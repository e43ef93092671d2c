// Processor time used so far, for measurements of how busy a loop keeps the processor.
#pragma once

#include <cstdint>

namespace zt {

// Microseconds of processor time the calling thread has used.
std::int64_t ThreadCpuMicros();

}  // namespace zt

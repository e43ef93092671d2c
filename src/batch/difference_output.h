// The differences of two memories as diff prints them: a tab-separated line each, or one JSON
// document.
#pragma once

#include <ostream>

#include "radio/memory_comparison.h"

namespace zt::batch {

// Fields first, then the unshown bytes; `bytes` adds the "bytes" array to the JSON document
// (empty when nothing differs there).
void PrintDifferences(std::ostream& out, const MemoryComparison& comparison, bool json, bool bytes);

}  // namespace zt::batch

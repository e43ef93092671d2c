// The built-in memory-map table: the count of ranges, each range (start, end), the count of
// blocks and each block (address, length), as one list of numbers in that order.
#pragma once

#include <vector>

namespace zt::data {

std::vector<int> MemoryMapTable();

}  // namespace zt::data

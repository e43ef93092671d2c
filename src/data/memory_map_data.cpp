#include "data/memory_map_data.h"

namespace zt::data {

std::vector<int> MemoryMapTable() {
  std::vector<int> table{1, 0xE000, 0xEFBF, 126};
  for (int k = 0; k < 126; ++k) {
    table.push_back(0xE000 + 0x20 * k);
    table.push_back(0x20);
  }
  return table;
}

}  // namespace zt::data

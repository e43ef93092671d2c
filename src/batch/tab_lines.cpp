#include "batch/tab_lines.h"

namespace zt::batch {

std::string TabLine(std::initializer_list<std::string> fields) {
  std::string line;
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) line += '\t';
    first = false;
    line += field;
  }
  line += '\n';
  return line;
}

}  // namespace zt::batch

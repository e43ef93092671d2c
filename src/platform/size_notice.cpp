#include "platform/size_notice.h"

#include <cstddef>

#include "platform/screen_size.h"

namespace zt {

bool TerminalTooSmall(int columns, int rows) { return columns < kMinimumColumns || rows < kMinimumRows; }

std::vector<std::string> SizeNoticeLines(int columns, int rows) {
  const std::string text = "zt5307 needs at least " + std::to_string(kMinimumColumns) + " x " +
                           std::to_string(kMinimumRows) + ": this terminal is " + std::to_string(columns) + " x " +
                           std::to_string(rows);
  std::vector<std::string> lines;
  if (columns <= 0 || rows <= 0) return lines;
  const std::size_t width = static_cast<std::size_t>(columns);
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word.substr(0, width);
  }
  if (!line.empty()) lines.push_back(line);
  if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace zt

#include "support/program_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "core/text.h"

namespace zt::testing {

StateFolder::StateFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zt5307-state-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

StateFolder::~StateFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ScreenDump(const TextScreen& screen) {
  std::string out;
  for (int row = 1; row <= screen.Rows(); ++row) out += TrimRight(screen.RowText(row)) + "\n";
  return out;
}

}  // namespace zt::testing

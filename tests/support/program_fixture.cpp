#include "support/program_fixture.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "app/dispatcher.h"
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

void ProgramFixture::RunUntilKeysUsed() {
  try {
    for (;;) Dispatch(program);
  } catch (const KeysExhausted&) {
  }
}

std::string ScreenDump(const TextScreen& screen) {
  std::string out;
  for (int row = 1; row <= screen.Rows(); ++row) out += TrimRight(screen.RowText(row)) + "\n";
  return out;
}

std::string AttributeRuns(const TextScreen& screen, int row) {
  std::string out;
  int start = 1;
  for (int column = 2; column <= screen.Columns() + 1; ++column) {
    if (column <= screen.Columns() && screen.AttrAt(row, column) == screen.AttrAt(row, start)) continue;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%d-%d:%02X", out.empty() ? "" : " ", start, column - 1,
                  screen.AttrAt(row, start));
    out += buffer;
    start = column;
  }
  return out;
}

}  // namespace zt::testing

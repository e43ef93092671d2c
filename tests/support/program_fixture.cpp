#include "support/program_fixture.h"

#include <cstdio>

#include "app/dispatcher.h"
#include "core/text.h"

namespace zt::testing {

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

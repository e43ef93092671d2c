#include "support/program_fixture.h"

#include "control/dispatcher.h"
#include "control/text.h"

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

}  // namespace zt::testing

// The whole-program fixture's main loop, which only the application's tests link.
#include "app/dispatcher.h"
#include "support/program_fixture.h"

namespace zt::testing {

void ProgramFixture::RunUntilKeysUsed() {
  try {
    for (;;) Dispatch(program);
  } catch (const KeysExhausted&) {
  }
}

}  // namespace zt::testing

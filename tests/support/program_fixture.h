// A fresh program on the headless test platform, with helpers to read the screen.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/layer_contexts.h"
#include "screens/screen_access.h"
#include "support/screen_expect.h"
#include "support/test_platform.h"
#include "widgets/message_line.h"

namespace zt::testing {

// The user's state folder of a fixture (backups, recovered changes): a fresh temporary
// folder, removed with the fixture.
class StateFolder {
 public:
  StateFolder();
  ~StateFolder();
  StateFolder(const StateFolder&) = delete;
  StateFolder& operator=(const StateFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A fresh program without the screens' templates: what the widgets, the menus and the file
// selector need, and all a test of a layer that does not link the screens may use.
struct BareProgramFixture {
  BareProgramFixture() : program(test.platform) {
    test.platform.environment["XDG_STATE_HOME"] = state.Path();
    LoadErrorMessageTable(program.errors);
    MarkClean(program.history, program.image);  // as start-up leaves it: no changes yet
  }
  StateFolder state;
  TestPlatform test;
  Program program;

  std::string Row(int row) const { return program.screen.RowText(row); }
  std::string Text(int row, int column, int length) const { return program.screen.TextAt(row, column, length); }
  int Attr(int row, int column) const { return program.screen.AttrAt(row, column); }
  // A block of the screen, text and attributes, as support/screen_expect.h writes it.
  ::testing::AssertionResult Shows(Block block, std::string_view expected, std::string_view legend = "") const {
    return ScreenShows(program.screen, block, expected, legend);
  }

  // Keys the user presses while the program waits, in order.
  void Keys(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) test.console.Type(key);
  }
};

// The program with its screens loaded from their templates, as start-up leaves it.
struct ProgramFixture : BareProgramFixture {
  ProgramFixture() { LoadScreenTemplates(ScreensOf(program)); }

  // The main loop until the key script is used up: the screen is then as the user sees it
  // while the program waits for the next key. Defined with the application's tests, which
  // alone link the main loop.
  void RunUntilKeysUsed();
};

// The screen as text, one line per row with trailing blanks removed, for readable failures.
std::string ScreenDump(const TextScreen& screen);

}  // namespace zt::testing

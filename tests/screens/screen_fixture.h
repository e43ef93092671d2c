// A program with the six screens loaded, a legal memory like the default image, and one
// screen built and shown, as start-up leaves it, on a console that keeps a copy of the screen at every moment the
// program waits for a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "screens/sample_image.h"
#include "screens/screen_access.h"
#include "screens/screen_state.h"
#include "support/program_fixture.h"
#include "support/screen_expect.h"
#include "support/test_platform.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt::testing {

class RecordingConsole final : public Console {
 public:
  explicit RecordingConsole(TestConsole& keys) : keys_(keys) {}
  void Present(const TextScreen& screen) override {
    frames.push_back(screen);
    keys_.Present(screen);
  }
  Key ReadKey(int timeout_ms) override { return keys_.ReadKey(timeout_ms); }
  bool LastKeyPasted() const override { return keys_.LastKeyPasted(); }
  void DiscardTypeAhead() override { keys_.DiscardTypeAhead(); }
  void DropPaste() override { keys_.DropPaste(); }
  void MeasureSize(int& columns, int& rows) override { keys_.MeasureSize(columns, rows); }
  bool HasColours() const override { return keys_.HasColours(); }
  void PrintLine(const std::string& line) override { keys_.PrintLine(line); }
  void Suspend() override { keys_.Suspend(); }
  void Resume() override { keys_.Resume(); }
  std::vector<TextScreen> frames;

 private:
  TestConsole& keys_;
};

struct ScreenFixture {
  explicit ScreenFixture(int code = 61, int colour_display = 1) {
    LoadErrorMessageTable(program.errors);
    program.settings.colour_display = colour_display;
    LoadScreenTemplates(ScreensOf(program));
    FillSampleImage(program);
    Open(code);
  }
  TestPlatform test;
  RecordingConsole console{test.console};
  Platform platform{console,    test.clock, test.serial,          test.printer,
                    test.shell, {},         "/opt/zt5307/zt5307", "/opt/zt5307"};
  Program program{platform};

  // Opens a screen as the dispatcher does: the path names it, its sheet is built and shown,
  // and the message line shows the file name again.
  void Open(int code) {
    program.menus.path = std::to_string(code);
    BuildSheet(ScreensOf(program), code);
    ShowScreen(ScreensOf(program), code);
    ShowFileName(UiOf(program));
  }
  int Code() const { return program.menus.path.First(); }
  Screen& Get(int code) { return *FindScreen(ScreensOf(program), code); }
  ScreenTemplate& Form() { return Get(Code()).form; }
  // Runs the editor on the path's screen with these keys and stops it at the next key wait;
  // the screen is then as the user sees it while the editor waits.
  void Walk(const std::vector<ScriptKey>& keys) {
    for (const auto& key : keys) test.console.Type(key);
    try {
      EditScreen(ScreensOf(program), Code());
      ADD_FAILURE() << "the editor returned";
    } catch (const KeysExhausted&) {
    }
  }
  // Runs the editor with these keys, expecting it to return by the last of them.
  void Run(const std::vector<ScriptKey>& keys) {
    for (const auto& key : keys) test.console.Type(key);
    EditScreen(ScreensOf(program), Code());
  }

  std::string Row(int row) const { return program.screen.RowText(row); }
  std::string Text(int row, int column, int length) const { return program.screen.TextAt(row, column, length); }
  ::testing::AssertionResult Shows(Block block, std::string_view expected, std::string_view legend = "") const {
    return ScreenShows(program.screen, block, expected, legend);
  }
  std::string SheetLine(int line) const { return program.screens.sheet.at(static_cast<std::size_t>(line)); }
};

// Cells that differ between two screens of the same size, as "row:column" texts.
inline std::vector<std::string> ChangedCells(const TextScreen& before, const TextScreen& after) {
  std::vector<std::string> out;
  for (int row = 1; row <= after.Rows(); ++row) {
    for (int column = 1; column <= after.Columns(); ++column) {
      if (!(before.CellAt(row, column) == after.CellAt(row, column))) {
        out.push_back(std::to_string(row) + ":" + std::to_string(column));
      }
    }
  }
  return out;
}

}  // namespace zt::testing

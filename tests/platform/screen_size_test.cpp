/*
 * These tests resize a simulated terminal under the running program and check that its screen
 * follows. A test queues keys, runs until they are used, changes the console's size and runs
 * again, then reads text and attributes back from the program's screen. The screen takes the
 * terminal's size but does not shrink below 80 x 20, and its last row carries the message line.
 * Most tests start in the menus; the last one starts the whole program and resizes it inside the
 * form editor.
 */
#include "platform/screen_size.h"

#include <gtest/gtest.h>

#include "app/dispatcher.h"
#include "app/startup.h"
#include "core/text.h"
#include "menus/menus.h"
#include "support/program_fixture.h"
#include "platform/platform.h"
#include "platform/console.h"

namespace zt {
namespace {

using testing::ProgramFixture;
using testing::ScreenDump;

// Codes of the box-drawing corners in code page 437, compared with single screen cells through Ch.
constexpr std::uint8_t kTopLeft = 218, kBottomRight = 217;

struct Resizing : ProgramFixture {
  Resizing() {
    LoadMenus(program);
    program.menus.path = "61";
  }
  void Run() { RunUntilKeysUsed(); }
  std::uint8_t Ch(int row, int column) const { return program.screen.CharAt(row, column); }
};

// SetSize changes the console alone; the program's screen follows when the next Run takes a step.
TEST(ScreenSize, AGrownTerminalGetsTheWholeScreenRedrawnAtTheNextStep) {
  Resizing f;
  f.Keys({keys::kEsc, "F"});
  f.Run();
  ASSERT_EQ(f.program.menus.path, "610010");
  f.test.console.SetSize(100, 30);
  f.Keys({keys::kDown});
  f.Run();
  SCOPED_TRACE(ScreenDump(f.program.screen));
  EXPECT_EQ(f.program.screen.Columns(), 100);
  EXPECT_EQ(f.program.screen.Rows(), 30);
  EXPECT_EQ(f.Text(30, 1, 10), "NONAME.RMX");
  // The 22 characters end one column short of the right edge: 78 + 22 - 1 = 99 of 100. At 80
  // columns the same text starts at 58 and ends at 79.
  EXPECT_EQ(f.Text(30, 78, 22), "ZT-5307(FOR TV-H385VS)");
  EXPECT_EQ(f.Row(25), std::string(100, ' '));  // the old message line is gone
  EXPECT_EQ(f.Ch(1, 2), kTopLeft);
  EXPECT_EQ(f.Text(1, 3, 8), "TOP MENU");
  EXPECT_EQ(f.Ch(8, 10), kBottomRight);
  EXPECT_EQ(f.Text(4, 3, 7), " Load  ");
  EXPECT_EQ(f.Attr(4, 3), 0x70);  // the key was acted on as well
}

// The cases fall short in both directions or, for 80 x 5, in rows alone; each leaves the screen at
// 80 x 20.
TEST(ScreenSize, ATerminalSmallerThan80By20KeepsTheScreenAndItsContents) {
  for (const auto& [columns, rows] : {std::pair{20, 5}, std::pair{79, 19}, std::pair{80, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    Resizing f;
    f.test.console.SetSize(80, 20);
    f.Keys({keys::kEsc});
    f.Run();
    const std::string before = ScreenDump(f.program.screen);
    f.test.console.SetSize(columns, rows);
    // Right then left brings the selection back, so the two dumps can be compared whole while the
    // program still takes steps at the small size.
    f.Keys({keys::kRight, keys::kLeft});
    f.Run();
    EXPECT_EQ(f.program.screen.Columns(), 80);
    EXPECT_EQ(f.program.screen.Rows(), 20);
    EXPECT_EQ(ScreenDump(f.program.screen), before);
  }
}

TEST(ScreenSize, TheMessageLineIsOnTheTerminalsLastRowDownTo20Rows) {
  for (const auto& [rows, message_row] : {std::pair{24, 24}, std::pair{20, 20}, std::pair{5, 20}, std::pair{40, 40}}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    Resizing f;
    // Starting at 120 x 40 makes every case a real change; with 40 rows it is the width that
    // shrinks.
    f.test.console.SetSize(120, 40);
    f.Keys({keys::kEsc});
    f.Run();
    EXPECT_EQ(f.Text(40, 1, 10), "NONAME.RMX");
    f.test.console.SetSize(80, rows);
    f.Keys({keys::kEsc});
    f.Run();
    EXPECT_EQ(f.program.screen.Columns(), 80);
    EXPECT_EQ(f.program.screen.Rows(), message_row);
    EXPECT_EQ(f.Text(message_row, 1, 10), "NONAME.RMX");
    EXPECT_EQ(f.Text(message_row, 58, 22), "ZT-5307(FOR TV-H385VS)");
    EXPECT_EQ(f.Text(1, 2, 17), "[ ESC ]..Top Menu");
  }
}

TEST(ScreenSize, AnErrorOnShowComesBackOnTheNewBottomRow) {
  Resizing f;
  f.program.menus.path = "6100";
  SetErrorStatus(f.program.errors, 53);
  f.Run();  // shows the error, then waits for a key
  ASSERT_EQ(f.Text(25, 1, 21), "ERROR: File not found");
  f.test.console.SetSize(90, 28);
  // No key is queued here, because a key would clear the error before it could be seen on row 28.
  f.Run();
  EXPECT_EQ(f.Text(28, 1, 21), "ERROR: File not found");
  EXPECT_EQ(f.Attr(28, 1), 0xF0);
  f.Keys({keys::kRight});
  f.Run();
  // The error text is 21 characters long and the file name 10, so the 11 blanks show that the rest
  // of the error was erased.
  EXPECT_EQ(f.Text(28, 1, 21), "NONAME.RMX           ");
}

// The whole program from start-up on the default image, in the form editor of a screen.
struct ResizingOnAScreen : ProgramFixture {
  ResizingOnAScreen() {
    // Set before StartUp, so that the program starts with the source tree's share folder.
    test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";
    StartUp(program, {});
  }
  void Run() { RunUntilKeysUsed(); }
  // The screen's rows above the message line, as text and attributes.
  std::string Form() const {
    std::string out;
    // Stops before the last row, which is the message line and moves with the screen's height.
    for (int row = 1; row < program.screen.Rows(); ++row) {
      out += TrimRight(Row(row)) + "|" + testing::AttributeRuns(program.screen, row) + "\n";
    }
    return out;
  }
};

// TypeResize puts the size change in the same queue as the keys, so it reaches the editor while
// that is waiting for input.
TEST(ScreenSize, TheFormEditorHandsAGrownScreenToTheDispatcherAtOnce) {
  ResizingOnAScreen f;
  for (const std::string& key : {keys::kEsc, std::string("S"), std::string("U"), keys::kDown, keys::kDown}) {
    f.test.console.Type(key);
  }
  f.Run();
  ASSERT_EQ(f.program.menus.path, "62");
  const std::string before = f.Form();

  f.test.console.TypeResize(100, 30);  // no key after it
  f.Run();
  SCOPED_TRACE(ScreenDump(f.program.screen));
  EXPECT_EQ(f.program.screen.Rows(), 30);
  EXPECT_EQ(f.Text(30, 1, 10), "NONAME.RMX");
  EXPECT_EQ(f.Text(30, 78, 22), "ZT-5307(FOR TV-H385VS)");
  // The same path as before the resize: redrawing did not leave the editor's place in the menus.
  EXPECT_EQ(f.program.menus.path, "62");

  // A tiny terminal gets the smallest screen, 80 x 20; the editor goes on where it was, and
  // back at 80 x 25 the form is as it was.
  f.test.console.TypeResize(20, 5);
  // These two steps up are undone by the two steps down after the terminal has grown again, so the
  // form can be compared with `before`.
  f.test.console.Type(keys::kUp);
  f.test.console.Type(keys::kUp);
  f.Run();
  EXPECT_EQ(f.program.screen.Rows(), 20);
  EXPECT_EQ(f.Text(20, 1, 10), "NONAME.RMX");
  f.test.console.TypeResize(80, 25);
  f.test.console.Type(keys::kDown);
  f.test.console.Type(keys::kDown);
  f.Run();
  EXPECT_EQ(f.Form(), before);
  EXPECT_EQ(f.Text(25, 1, 10), "NONAME.RMX");
}

}  // namespace
}  // namespace zt

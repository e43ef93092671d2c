// Ctrl-Z and Ctrl-Y on a screen walk the history of the memory: an edit with everything its
// normalisation changed, a Load, a read, each one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/console.h"
#include "radio/field_directory.h"
#include "screens/screen_access.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt::testing {
namespace {

constexpr Key kUndo = keys::Ctrl('Z');
constexpr Key kRedo = keys::Ctrl('Y');

// The whole program, started as an expert on the default image.
struct History {
  History() {
    f.test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";  // the default image beside it
    StartUp(f.program, {"/EXPERT"});
  }
  void Run(std::initializer_list<ScriptKey> keys) {
    f.Keys(keys);
    f.RunUntilKeysUsed();
  }
  // Opens a screen through the menus with the cursor on a field (as if walked there).
  void OnField(const std::string& menu_letter, int code, int field_id, int row) {
    Run({keys::kEsc, "S", menu_letter});
    Screen& screen = *FindScreen(ScreensOf(f.program), code);
    for (std::size_t s = 0; s < screen.slots.size(); ++s) {
      if (screen.slots[s].field_id != field_id) continue;
      screen.form.cursor_slot = static_cast<int>(s);
      screen.form.cursor_line = screen.form.heading_lines + row;
    }
  }
  Bytes Memory() const { return f.program.image.Raw(); }
  std::string TxRanges() const { return BytesToHex(f.program.image.ReadBytes(0xEEB8, 88)); }

  ProgramFixture f;
};

TEST(UndoRedo, BlankingTxThirdErasesTheRestAndOneUndoBringsAllBack) {
  History h;
  h.OnField("F", code::kFreqRange, field::kTxLower, 2);  // row r holds Tx range r + 1
  const std::string ranges = h.TxRanges();
  const Bytes before = h.Memory();
  h.Run({" ", keys::kEnter});
  const std::string erased = h.TxRanges();
  ASSERT_EQ(erased.substr(0, 32), ranges.substr(0, 32)) << "Tx 1st and 2nd stay";
  ASSERT_EQ(erased.substr(32), std::string(72 * 2, 'F')) << "Tx 3rd to 11th are gone";
  const Bytes after = h.Memory();

  h.Run({kUndo});
  EXPECT_EQ(h.Memory(), before);
  h.Run({kRedo});
  EXPECT_EQ(h.Memory(), after);
  h.Run({kUndo, kUndo});  // nothing older: the second undo changes nothing
  EXPECT_EQ(h.Memory(), before);
}

TEST(UndoRedo, TheScreenShowsTheMemoryAtOnceWithTheCursorOnTheEditedField) {
  History h;
  h.OnField("U", code::kUserCh, field::kUserComment, 1);
  h.Run({"F", "I", "S", "H", keys::kEnter, keys::kDown, keys::kDown});
  ASSERT_NE(ScreenDump(h.f.program.screen).find("FISH"), std::string::npos) << ScreenDump(h.f.program.screen);
  h.Run({kUndo});
  EXPECT_EQ(ScreenDump(h.f.program.screen).find("FISH"), std::string::npos) << ScreenDump(h.f.program.screen);
  const Screen& screen = *FindScreen(ScreensOf(h.f.program), code::kUserCh);
  EXPECT_EQ(screen.slots[static_cast<std::size_t>(screen.form.cursor_slot)].field_id, field::kUserComment);
  EXPECT_EQ(screen.form.cursor_line, screen.form.heading_lines + 1) << "back on channel 1";
}

// Freq.program INHIBIT takes PROGRAM scanning away: the scan selector falls back to CHANNEL in
// the same step, so one undo brings both back and the screen shows PROGRAM again.
TEST(UndoRedo, AnEditAndTheRepairItCausesAreOneStep) {
  History h;
  MemoryImage& image = h.f.program.image;
  image.SetBit(7, 0xEF70);  // Freq.program RX ONLY
  image.ClearBit(1, 0xEF70);
  image.SetBit(2, 0xEF79);        // the scan on
  image.WriteByte(0xEF7C, 0x00);  // PROGRAM
  const Bytes before = h.Memory();
  h.Run({keys::kEsc, "S", "U"});  // away from Common, so that choosing it draws it anew
  h.OnField("C", code::kCommon, field::kCommonRight, 14);
  ASSERT_NE(ScreenDump(h.f.program.screen).find("PROGRAM"), std::string::npos) << ScreenDump(h.f.program.screen);
  h.Run({keys::kBackspace});  // the option before RX ONLY: INHIBIT
  ASSERT_EQ(image.GetBit(7, 0xEF70), 0) << ScreenDump(h.f.program.screen);
  EXPECT_EQ(image.ReadByte(0xEF7C), 0x01);
  EXPECT_EQ(ScreenDump(h.f.program.screen).find("PROGRAM"), std::string::npos) << ScreenDump(h.f.program.screen);
  const Bytes after = h.Memory();
  h.Run({kUndo});
  EXPECT_EQ(h.Memory(), before);
  EXPECT_NE(ScreenDump(h.f.program.screen).find("PROGRAM"), std::string::npos) << ScreenDump(h.f.program.screen);
  h.Run({kRedo});
  EXPECT_EQ(h.Memory(), after);
}

TEST(UndoRedo, UndoOfALoadBringsThePreviousMemoryBack) {
  TempTree tree;
  tree.MakeDir("work");
  tree.Enter("work");
  History h;
  Bytes other = h.Memory();
  h.OnField("N", code::kInfo, field::kInfoText, 0);
  h.Run({"S", "H", "I", "P", keys::kEnter, keys::kEsc, "F", "S"});
  h.f.test.console.TypeText("SHIP1.RMX");
  h.Run({keys::kEnter});
  const Bytes saved = h.Memory();
  h.Run({kUndo});  // the info text as it was
  const Bytes before_load = h.Memory();
  ASSERT_NE(before_load, saved);
  h.Run({keys::kEsc, "F", "L"});
  for (int i = 0; i < 7; ++i) h.f.test.console.Type(keys::kBackspace);  // the proposal C:*.RMX
  h.f.test.console.TypeText("SHIP1.RMX");
  h.Run({keys::kEnter});
  ASSERT_EQ(h.Memory(), saved) << ScreenDump(h.f.program.screen);
  h.Run({kUndo});
  EXPECT_EQ(h.Memory(), before_load);
  EXPECT_EQ(h.f.program.settings.current_file_name, "SHIP1.RMX") << "undo leaves the file name";
  h.Run({kRedo});
  EXPECT_EQ(h.Memory(), saved);
}

TEST(UndoRedo, ANewChangeAfterAnUndoDropsWhatCouldBeRedone) {
  History h;
  h.OnField("N", code::kInfo, field::kInfoText, 0);
  const Bytes start = h.Memory();
  h.Run({"A", keys::kEnter});
  const Bytes a = h.Memory();
  h.Run({kUndo, "B", keys::kEnter});
  const Bytes b = h.Memory();
  h.Run({kRedo});  // nothing to redo: A is gone
  EXPECT_EQ(h.Memory(), b);
  h.Run({kUndo});
  EXPECT_EQ(h.Memory(), start);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace zt::testing

// The six screens as the user walks them: the whole program from start-up on the default
// image, keys through the menus and the form editor, the screen read back as text and colours.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatcher.h"
#include "app/startup.h"
#include "core/screen_templates.h"
#include "core/text.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "support/default_common_screen.h"
#include "support/program_fixture.h"

namespace zt::testing {
namespace {

struct ScreenWalk : ::testing::Test {
  ScreenWalk() {
    f.test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";  // the default image beside it
    StartUp(f.program, {});
  }
  void Keys(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) f.test.console.Type(key);
  }
  // The main loop until the key script is used up: the screen as the user sees it then.
  void Run() { f.RunUntilKeysUsed(); }
  ::testing::AssertionResult Shows(Block block, std::string_view expected) const { return f.Shows(block, expected); }
  std::string Path() const { return f.program.menus.path.Text(); }

  ProgramFixture f;
};

// CP437 frames on a colour display, the first field highlighted, everything else 07.
TEST_F(ScreenWalk, StartUpShowsTheCommonScreenWithTheFirstFieldHighlighted) {
  Run();
  EXPECT_EQ(Path(), "61");
  EXPECT_TRUE(f.Shows(Rows(1, 24), DefaultCommonScreen(), kDefaultCommonLegend));
}

// Each screen from the Screen menu: its title, its first rows, the first field highlighted.
TEST_F(ScreenWalk, EveryScreenOpensFromTheScreenMenu) {
  struct Case {
    const char* hot_key;
    std::string path;
    std::string rows;  // rows 2 to 9: the menus gone, the frame, the first data rows
  };
  const Case cases[] = {
      {"U", "62", R"(


 ╔[User ch]══════╤═════════╤═════╤═════════╗
 ║ CH  ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
 ║  No.║   [kHz] │   [kHz] │     │         ║
 ╠═════╬═════════╪═════════╪═════╪═════════╣
 ║   0 ║ {70: 2182.0 }│  2182.0 │ USB │ DISTRES ║
 ║   1 ║  4125.0 │  4125.0 │ USB │ DS 4M   ║
)"},
      {"I", "63", R"(


 ╔[ITUsimp ch]════╤═════╤═════════╗
 ║ CH   ║  Freq.  │ MODE│ COMMENT ║
 ║  No. ║    [kHz]│     │         ║
 ╠══════╬═════════╪═════╪═════════╣
 ║  4-1 ║ {70: 4146.0 }│ USB │         ║
 ║  4-2 ║  4149.0 │ USB │         ║
)"},
      {"F", "64", R"(


 ╔[Freq. range]════════╤═══════════╗╔═════════╦═══════════╤═══════════╗
 ║  ITEM   ║ lower     │ higher    ║║  ITEM   ║ lower     │ higher    ║
 ║         ║  edge[kHz]│  edge[kHz]║║         ║  edge[kHz]│  edge[kHz]║
 ╠═════════╬═══════════╪═══════════╣╠═════════╬═══════════╪═══════════╣
 ║    Rx   ║ {70:   30.000 }│ 29999.999 ║║ Tx  1st ║  1605.000 │  3999.999 ║
 ╚═════════╩═══════════╧═══════════╝║ Tx  2nd ║  4000.000 │  4438.000 ║
)"},
      {"M", "65", R"(


 ╔[Mode]╦══════╤═════════╤═════════╗
 ║ MODE ║INDI- │   Rx    │   Tx    ║
 ║      ║CATION│         │         ║
 ╠══════╬══════╪═════════╪═════════╣
 ║  J3E ║  {70:USB} │ ENABLE  │ ENABLE  ║
 ║  R3E ║  R3E │ ENABLE  │ DISABLE ║
)"},
      {"N", "66", R"(


 ╔[Info.]═══════════════════════════╗
 ║                                  ║
 ║ {70:TV-H385VS DEFAULT MEMORY        } ║
 ╚══════════════════════════════════╝


)"},
      {"C", "61", DefaultCommonRows(2, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Keys({keys::kEsc, "S", c.hot_key});
    Run();
    EXPECT_EQ(Path(), c.path);
    // Every screen waits as the Common screen does: the first field in 0 on 7, no cursor.
    EXPECT_TRUE(f.Shows(Rows(2, 9), c.rows, kDefaultCommonLegend));
  }
}

TEST_F(ScreenWalk, ItuSeparatorsStandAtEveryTenthRow) {
  Keys({keys::kEsc, "S", "I"});
  Run();
  EXPECT_TRUE(Shows(Rows(15, 18).Columns(1, 36), R"(
 ║  4-8 ║         │     │         ║
 ║  4-9 ║         │     │         ║
 ╠══════╬═════════╪═════╪═════════╣
 ║  6-1 ║  6224.0 │ USB │         ║
)"));
  const auto& sheet = f.program.screens.sheet;
  for (int row = 10; row <= 70; row += 10) {
    EXPECT_EQ(BoxToAscii(sheet[static_cast<std::size_t>(4 + row - 1)]), "+------+---------+-----+---------+") << row;
  }
  EXPECT_EQ(BoxToAscii(sheet[4 + 30]), "| 12-1 | 12353.0 | USB |         |");
  // Down from 4-9 lands on the separator's row; typing there changes nothing.
  Keys({keys::kPgDn, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, "1"});
  Run();
  EXPECT_EQ(f.program.screens.screens[1].form.cursor_line, 4 + 9);
  EXPECT_TRUE(Shows(Rows(16, 18).Columns(1, 36), R"(
 ║  4-9 ║         │     │         ║
 ╠══════╬═{70:════════}╪═════╪═════════╣
 ║  6-1 ║  6224.0 │ USB │         ║
)"));
}

// "Max user ch No." edited on the Common screen: the channels above it show fillers and
// cannot be edited.
TEST_F(ScreenWalk, UserChannelsAboveTheMaximumShowFillers) {
  Keys({keys::kDown, keys::kDown, keys::kDown, "3", keys::kEnter});
  Run();
  EXPECT_TRUE(Shows(Rows(10, 10), R"(
 ║ Max user ch No. │ {70:         3} ║║ FSK polarity    │  NORMAL    ║
)"));
  Keys({keys::kEsc, "S", "U"});
  Run();
  EXPECT_TRUE(Shows(Rows(11, 13).Columns(1, 44), R"(
 ║   3 ║  8291.0 │  8291.0 │ USB │ DS 8M   ║
 ║   4 ║ ════════│ ════════│ ═══ │ ═══════ ║
 ║   5 ║ ════════│ ════════│ ═══ │ ═══════ ║
)"));
  const Bytes image = f.program.image.Raw();
  Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, "7", keys::kEnter});
  Run();
  EXPECT_EQ(f.program.image.Raw(), image);
  EXPECT_TRUE(Shows(Rows(11, 13).Columns(1, 44), R"(
 ║   3 ║  8291.0 │  8291.0 │ USB │ DS 8M   ║
 ║   4 ║ {70:════════}│ ════════│ ═══ │ ═══════ ║
 ║   5 ║ ════════│ ════════│ ═══ │ ═══════ ║
)"));
}

// User ch with 25 rows: PgDn moves 15 channels, the second one scrolls; Down on the last
// channel and Up on the first do nothing.
TEST_F(ScreenWalk, UserChannelsPageAndStopAtTheEnds) {
  Keys({keys::kEsc, "S", "U", keys::kUp, keys::kPgDn});
  Run();
  EXPECT_TRUE(Shows(Rows(7, 8).Columns(1, 44), R"(
 ╠═════╬═════════╪═════════╪═════╪═════════╣
 ║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║
)"));
  EXPECT_TRUE(Shows(Rows(22, 24).Columns(1, 44), R"(
 ║  14 ║         │         │     │         ║
 ║  15 ║ {70:        }│         │     │         ║
 ║  16 ║         │         │     │         ║
)"));
  Keys({keys::kPgDn});
  Run();
  EXPECT_TRUE(Shows(Rows(7, 8).Columns(1, 44), R"(
 ╠═════╬═════════╪═════════╪═════╪═════════╣
 ║  15 ║         │         │     │         ║
)"));
  EXPECT_TRUE(Shows(Rows(22, 24).Columns(1, 44), R"(
 ║  29 ║         │         │     │         ║
 ║  30 ║ {70:        }│         │     │         ║
 ║  31 ║         │         │     │         ║
)"));
  Keys(std::initializer_list<ScriptKey>{keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn,
                                        keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kDown});
  Run();
  EXPECT_TRUE(Shows(Rows(21, 24).Columns(1, 44), R"(
 ║ 158 ║         │         │     │         ║
 ║ 159 ║         │         │     │         ║
 ║ 160 ║ {70:        }│         │     │         ║
 ╚═════╩═════════╧═════════╧═════╧═════════╝
)"));
}

// F2 and Del leave the editor; the dispatcher shows the screen again and the editor
// comes back on the same field. Right on the last slot stays there.
TEST_F(ScreenWalk, TwoCharacterKeysComeBackOnTheSameField) {
  Keys({keys::kEsc, "S", "M", keys::kDown, keys::kRight, keys::kRight, keys::kRight});
  Run();
  EXPECT_TRUE(Shows(Rows(8, 9).Columns(1, 36), R"(
 ║  J3E ║  USB │ ENABLE  │ ENABLE  ║
 ║  R3E ║  R3E │ ENABLE  │ {70:DISABLE} ║
)"));
  for (const ScriptKey& key : std::initializer_list<ScriptKey>{keys::F(2), keys::kDel}) {
    SCOPED_TRACE(KeyName(key));
    Keys({key});
    Run();
    EXPECT_EQ(Path(), "65");
    EXPECT_TRUE(Shows(Rows(8, 9).Columns(1, 36), R"(
 ║  J3E ║  USB │ ENABLE  │ ENABLE  ║
 ║  R3E ║  R3E │ ENABLE  │ {70:DISABLE} ║
)"));
  }
}

// Leaving a screen and opening it again brings back its top row and cursor field.
TEST_F(ScreenWalk, ReopenedScreensKeepTheirRowsAndCursor) {
  Keys({keys::kEsc, "S", "U", keys::kPgDn, keys::kPgDn, keys::kRight, keys::kEsc, "S", "F", keys::kRight});
  Run();
  EXPECT_EQ(Path(), "64");
  Keys({keys::kEsc, "S", "U"});
  Run();
  EXPECT_TRUE(Shows(Rows(7, 8).Columns(1, 44), R"(
 ╠═════╬═════════╪═════════╪═════╪═════════╣
 ║  15 ║         │         │     │         ║
)"));
  EXPECT_TRUE(Shows(Rows(22, 24).Columns(1, 44), R"(
 ║  29 ║         │         │     │         ║
 ║  30 ║         │ {70:        }│     │         ║
 ║  31 ║         │         │     │         ║
)"));
  Keys({keys::kEsc, "S", "F"});
  Run();
  EXPECT_TRUE(Shows(Rows(7, 9).Columns(1, 72), R"(
 ╠═════════╬═══════════╪═══════════╣╠═════════╬═══════════╪═══════════╣
 ║    Rx   ║    30.000 │ {70:29999.999 }║║ Tx  1st ║  1605.000 │  3999.999 ║
 ╚═════════╩═══════════╧═══════════╝║ Tx  2nd ║  4000.000 │  4438.000 ║
)"));
}

// Esc opens the TOP MENU over the screen, which is shown from its sheet; so is the screen
// chosen again in the Screen menu. A Load, even a cancelled one, rebuilds the sheet.
TEST_F(ScreenWalk, ScreensAreShownFromTheirSheetUntilNewDataMayHaveCome) {
  Keys({keys::kEsc, "S", "I", keys::kDown});
  Run();
  f.program.screens.sheet[4].replace(10, 6, "SHEET!");  // a mark only a rebuild would remove
  Keys({keys::kEsc});
  Run();
  EXPECT_EQ(Path(), "6300");
  EXPECT_TRUE(Shows(Rows(1, 9).Columns(1, 43), R"(
 ┌TOP MENU───────────────────────────────┐
 │  {0F:F}ile     {70: }{7F:S}{70:creen }   {0F:C}lone     {0F:P}rint  │
 └───────────────────────────────────────┘
 ╔[ITUsimp ch]════╤═════╤═════════╗
 ║ CH   ║  Freq.  │ MODE│ COMMENT ║
 ║  No. ║    [kHz]│     │         ║
 ╠══════╬═════════╪═════╪═════════╣
 ║  4-1 ║  SHEET! │ USB │         ║
 ║  4-2 ║  4149.0 │ USB │         ║
)"));
  Keys({keys::kEsc});
  Run();
  EXPECT_EQ(Path(), "63");
  EXPECT_TRUE(Shows(Rows(1, 9).Columns(1, 43), R"(
 [ ESC ]..Top Menu


 ╔[ITUsimp ch]════╤═════╤═════════╗
 ║ CH   ║  Freq.  │ MODE│ COMMENT ║
 ║  No. ║    [kHz]│     │         ║
 ╠══════╬═════════╪═════╪═════════╣
 ║  4-1 ║  SHEET! │ USB │         ║
 ║  4-2 ║ {70: 4149.0 }│ USB │         ║
)"));
  Keys({keys::kEsc, "S", "I"});
  Run();
  EXPECT_EQ(Path(), "63");
  EXPECT_TRUE(Shows(Rows(8, 9).Columns(1, 36), R"(
 ║  4-1 ║  SHEET! │ USB │         ║
 ║  4-2 ║ {70: 4149.0 }│ USB │         ║
)"));
  Keys({keys::kEsc, "F", "L", keys::kEsc});
  Run();
  EXPECT_EQ(Path(), "63");
  EXPECT_TRUE(Shows(Rows(8, 9).Columns(1, 36), R"(
 ║  4-1 ║  4146.0 │ USB │         ║
 ║  4-2 ║ {70: 4149.0 }│ USB │         ║
)"));
}

// Print > Current prints the screen shown in ASCII and leaves the Print menu open; a printer
// out of paper shows its error in the message line.
TEST_F(ScreenWalk, PrintCurrentPrintsTheScreenShown) {
  Keys({keys::kEsc, "S", "M", keys::kEsc, "P", "C"});
  Run();
  EXPECT_EQ(Path(), "650040");
  const std::vector<std::string> expected = {
      "+[Mode]+------+---------+---------+",
      "| MODE |INDI- |   Rx    |   Tx    |",
      "|      |CATION|         |         |",
      "+------+------+---------+---------+",
      "|  J3E |  USB | ENABLE  | ENABLE  |",
      "|  R3E |  R3E | ENABLE  | DISABLE |",
      "|  H3E |   AM | ENABLE  | ENABLE  |",
      "|  LSB |  LSB | ENABLE  | DISABLE |",
      "|  J2B |  AFS | ENABLE  | ENABLE  |",
      "|  FSK |  FSK | ENABLE  | ENABLE  |",
      "|  A1A |   CW | ENABLE  | ENABLE  |",
      "+------+------+---------+---------+",
      "",
  };
  EXPECT_EQ(f.test.printer.lines, expected);
  EXPECT_TRUE(Shows(Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));

  f.test.printer.lines.clear();
  f.test.printer.fail_at_line = 3;
  f.test.printer.error = err::kOutOfPaper;
  Keys({"C"});
  Run();
  EXPECT_EQ(Path(), "650040");
  EXPECT_EQ(f.test.printer.lines.size(), 2u);
  // The error in the message line, the Print menu over the screen.
  EXPECT_TRUE(Shows(Rows(1, 6).Columns(1, 43), R"(
 ┌TOP MENU───────────────────────────────┐
 │  {0F:F}ile      {0F:S}creen    {0F:C}lone    {70: }{7F:P}{70:rint } │
 └────────────────────────────┌─────────┐┘
 ╔[Mode]╦══════╤═════════╤════│{70: }{7F:C}{70:urrent }│
 ║ MODE ║INDI- │   Rx    │   T└─────────┘
 ║      ║CATION│         │         ║
)"));
  EXPECT_TRUE(Shows(Rows(25, 25), R"(
{F0:ERROR: Out of paper}                                      ZT-5307(FOR TV-H385VS)
)"));
}

}  // namespace
}  // namespace zt::testing

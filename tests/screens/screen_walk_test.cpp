// The six screens as the user walks them: the whole program from start-up on the default
// image, keys through the menus and the form editor, the screen read back as text and colours.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

#include "app/dispatcher.h"
#include "app/startup.h"
#include "core/text.h"
#include "core/screen_templates.h"
#include "support/program_fixture.h"
#include "platform/platform.h"
#include "platform/console.h"

namespace zt::testing {
namespace {

struct ScreenWalk : ::testing::Test {
  ScreenWalk() {
    f.test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";  // the default image beside it
    StartUp(f.program, {});
  }
  void Keys(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) f.test.console.Type(key);
  }
  // The main loop until the key script is used up: the screen as the user sees it then.
  void Run() { f.RunUntilKeysUsed(); }
  // Rows of the screen with ASCII frames, trailing blanks removed.
  std::string Rows(int first, int last) const {
    std::istringstream dump(BoxToAscii(ScreenDump(f.program.screen)));
    std::string line, out;
    for (int row = 1; std::getline(dump, line); ++row) {
      if (row >= first && row <= last) out += line + "\n";
    }
    return out;
  }
  std::string Row(int row) const { return Rows(row, row); }
  std::string Runs(int row) const { return AttributeRuns(f.program.screen, row); }
  std::string Path() const { return f.program.menus.path.Text(); }

  ProgramFixture f;
};

TEST_F(ScreenWalk, StartUpShowsTheCommonScreenWithTheFirstFieldHighlighted) {
  Run();
  EXPECT_EQ(Path(), "61");
  EXPECT_EQ(Rows(4, 22),
            " +[Common]---------+------------++-----------------+------------+\n"
            " | ITEM            |            || ITEM            |            |\n"
            " +-----------------+------------++-----------------+------------+\n"
            " | Tx meter        |  RF        || Indication type |  FREQUENCY |\n"
            " | Tx power select | low,mid,hi || Narrow filter   |  OFF       |\n"
            " | Mode sel on 2182|  DISABLE   || FSK shift   [Hz]|  170       |\n"
            " | Max user ch No. |        160 || FSK polarity    |  NORMAL    |\n"
            " | ITU FSK ch      |  USABLE    || CW break-in     |  FULL      |\n"
            " | ITU direction   |  NORMAL    || ACC mod. input  |  ACC SEND  |\n"
            " | Antenna tuner   |  KR-460/E  || Mic audio input |  PTT       |\n"
            " | Auto tuning use |  ON        || Mic key         |  ENABLE    |\n"
            " | Auto tuning type|  PTT       || Mic key function|  MODE      |\n"
            " | ALM timer[sec]  |         10 || NMEA ID         |         01 |\n"
            " | 2182 sel at ALM |  AUTOMATIC || NMEA input jack |  RS-232C   |\n"
            " | Scan type       |  CHANNEL   |+-----------------+------------+\n"
            " | Scan ref. [msec]|        130 || Cross ch oper.  |  DISABLE   |\n"
            " | Scan speed[step]|          4 || ITU ch use      |  ENABLE    |\n"
            " | Busy timer[sec] |          5 || Freq.program    |  RX ONLY   |\n"
            " +-----------------+------------++-----------------+------------+\n");
  EXPECT_EQ(static_cast<unsigned char>(f.program.screen.CharAt(4, 2)), 0xC9);  // CP437 frames on a colour display
  EXPECT_EQ(Runs(7), "1-21:07 22-31:70 32-80:07");
  for (int row = 2; row <= 24; ++row) {
    if (row != 7) {
      EXPECT_EQ(Runs(row), "1-80:07") << row;
    }
  }
  EXPECT_EQ(Row(1), " [ ESC ]..Top Menu\n");
}

// Each screen from the Screen menu: its title, its first rows, the first field highlighted.
TEST_F(ScreenWalk, EveryScreenOpensFromTheScreenMenu) {
  struct Case {
    const char* hot_key;
    std::string path;
    int first_row;  // screen row of the first data row
    std::string rows;
    std::string highlight;
  };
  const Case cases[] = {
      {"U", "62", 8,
       " +[User ch]------+---------+-----+---------+\n"
       " | CH  | Rx FREQ.| Tx FREQ.| MODE| COMMENT |\n"
       " |  No.|   [kHz] |   [kHz] |     |         |\n"
       " +-----+---------+---------+-----+---------+\n"
       " |   0 |  2182.0 |  2182.0 | USB | DISTRES |\n"
       " |   1 |  4125.0 |  4125.0 | USB | DS 4M   |\n",
       "1-9:07 10-17:70 18-80:07"},
      {"I", "63", 8,
       " +[ITUsimp ch]----+-----+---------+\n"
       " | CH   |  Freq.  | MODE| COMMENT |\n"
       " |  No. |    [kHz]|     |         |\n"
       " +------+---------+-----+---------+\n"
       " |  4-1 |  4146.0 | USB |         |\n"
       " |  4-2 |  4149.0 | USB |         |\n",
       "1-10:07 11-18:70 19-80:07"},
      {"F", "64", 8,
       " +[Freq. range]--------+-----------++---------+-----------+-----------+\n"
       " |  ITEM   | lower     | higher    ||  ITEM   | lower     | higher    |\n"
       " |         |  edge[kHz]|  edge[kHz]||         |  edge[kHz]|  edge[kHz]|\n"
       " +---------+-----------+-----------++---------+-----------+-----------+\n"
       " |    Rx   |    30.000 | 29999.999 || Tx  1st |  1605.000 |  3999.999 |\n"
       " +---------+-----------+-----------+| Tx  2nd |  4000.000 |  4438.000 |\n",
       "1-13:07 14-23:70 24-80:07"},
      {"M", "65", 8,
       " +[Mode]+------+---------+---------+\n"
       " | MODE |INDI- |   Rx    |   Tx    |\n"
       " |      |CATION|         |         |\n"
       " +------+------+---------+---------+\n"
       " |  J3E |  USB | ENABLE  | ENABLE  |\n"
       " |  R3E |  R3E | ENABLE  | DISABLE |\n",
       "1-11:07 12-14:70 15-80:07"},
      {"N", "66", 6,
       " +[Info.]---------------------------+\n"
       " |                                  |\n"
       " | TV-H385VS DEFAULT MEMORY         |\n"
       " +----------------------------------+\n"
       "\n"
       "\n",
       "1-3:07 4-35:70 36-80:07"},
      {"C", "61", 7,
       " +[Common]---------+------------++-----------------+------------+\n"
       " | ITEM            |            || ITEM            |            |\n"
       " +-----------------+------------++-----------------+------------+\n"
       " | Tx meter        |  RF        || Indication type |  FREQUENCY |\n"
       " | Tx power select | low,mid,hi || Narrow filter   |  OFF       |\n"
       " | Mode sel on 2182|  DISABLE   || FSK shift   [Hz]|  170       |\n",
       "1-21:07 22-31:70 32-80:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Keys({keys::kEsc, "S", c.hot_key});
    Run();
    EXPECT_EQ(Path(), c.path);
    EXPECT_EQ(Rows(2, 3), "\n\n");  // the menus are gone
    EXPECT_EQ(Rows(4, 9), c.rows);
    EXPECT_EQ(Runs(c.first_row), c.highlight);
    EXPECT_EQ(Runs(c.first_row + 1), "1-80:07");
  }
}

TEST_F(ScreenWalk, ItuSeparatorsStandAtEveryTenthRow) {
  Keys({keys::kEsc, "S", "I"});
  Run();
  const std::string separator = " +------+---------+-----+---------+\n";
  EXPECT_EQ(Row(8 + 9), separator);  // row 10
  const auto& sheet = f.program.screens.sheet;
  for (int row = 10; row <= 70; row += 10) {
    EXPECT_EQ(" " + BoxToAscii(sheet[static_cast<std::size_t>(4 + row)]) + "\n", separator) << row;
  }
  EXPECT_EQ(BoxToAscii(sheet[4 + 31]), "| 12-1 | 12353.0 | USB |         |");
  // Down from 4-9 lands on the separator's row; typing there changes nothing.
  Keys({keys::kPgDn, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::kUp, "1"});
  Run();
  EXPECT_EQ(f.program.screens.screens[1].form.cursor_line, 4 + 10);
  EXPECT_EQ(Runs(17), "1-10:07 11-18:70 19-80:07");
  EXPECT_EQ(Row(17), separator);
}

// "Max user ch No." edited on the Common screen: the channels above it show fillers and
// cannot be edited.
TEST_F(ScreenWalk, UserChannelsAboveTheMaximumShowFillers) {
  Keys({keys::kDown, keys::kDown, keys::kDown, "3", keys::kEnter});
  Run();
  EXPECT_EQ(Row(10), " | Max user ch No. |          3 || FSK polarity    |  NORMAL    |\n");
  Keys({keys::kEsc, "S", "U"});
  Run();
  EXPECT_EQ(Rows(11, 13),
            " |   3 |  8291.0 |  8291.0 | USB | DS 8M   |\n"
            " |   4 | --------| --------| --- | ------- |\n"
            " |   5 | --------| --------| --- | ------- |\n");
  EXPECT_EQ(static_cast<unsigned char>(f.program.screen.CharAt(12, 10)), 0xCD);
  const Bytes image = f.program.image.Raw();
  Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, "7", keys::kEnter});
  Run();
  EXPECT_EQ(f.program.image.Raw(), image);
  EXPECT_EQ(Runs(12), "1-9:07 10-17:70 18-80:07");
}

// User ch with 25 rows: PgDn moves 15 channels, the second one scrolls; Down on the last
// channel and Up on the first do nothing.
TEST_F(ScreenWalk, UserChannelsPageAndStopAtTheEnds) {
  Keys({keys::kEsc, "S", "U", keys::kUp, keys::kPgDn});
  Run();
  EXPECT_EQ(Row(23), " |  15 |         |         |     |         |\n");
  EXPECT_EQ(Runs(23), "1-9:07 10-17:70 18-80:07");
  EXPECT_EQ(Row(8), " |   0 |  2182.0 |  2182.0 | USB | DISTRES |\n");
  Keys({keys::kPgDn});
  Run();
  EXPECT_EQ(Row(23), " |  30 |         |         |     |         |\n");
  EXPECT_EQ(Row(8), " |  15 |         |         |     |         |\n");
  EXPECT_EQ(Runs(23), "1-9:07 10-17:70 18-80:07");
  EXPECT_EQ(Row(5), " | CH  | Rx FREQ.| Tx FREQ.| MODE| COMMENT |\n");
  Keys(std::initializer_list<std::string>{keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn,
                                          keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kDown});
  Run();
  EXPECT_EQ(Row(23), " | 160 |         |         |     |         |\n");
  EXPECT_EQ(Row(24), " +-----+---------+---------+-----+---------+\n");
  EXPECT_EQ(Runs(23), "1-9:07 10-17:70 18-80:07");
}

// F1, Home and Del leave the editor; the dispatcher shows the screen again and the editor
// comes back on the same field. Right on the last slot stays there.
TEST_F(ScreenWalk, TwoCharacterKeysComeBackOnTheSameField) {
  Keys({keys::kEsc, "S", "M", keys::kDown, keys::kRight, keys::kRight, keys::kRight});
  Run();
  EXPECT_EQ(Runs(9), "1-27:07 28-34:70 35-80:07");
  for (const std::string& key : {keys::F(1), keys::kHome, keys::kDel}) {
    Keys({key});
    Run();
    EXPECT_EQ(Path(), "65");
    EXPECT_EQ(Runs(9), "1-27:07 28-34:70 35-80:07") << static_cast<int>(key[1]);
    EXPECT_EQ(Runs(8), "1-80:07");
  }
}

// Leaving a screen and opening it again brings back its top row and cursor field.
TEST_F(ScreenWalk, ReopenedScreensKeepTheirRowsAndCursor) {
  Keys({keys::kEsc, "S", "U", keys::kPgDn, keys::kPgDn, keys::kRight, keys::kEsc, "S", "F", keys::kRight});
  Run();
  EXPECT_EQ(Path(), "64");
  Keys({keys::kEsc, "S", "U"});
  Run();
  EXPECT_EQ(Row(8), " |  15 |         |         |     |         |\n");
  EXPECT_EQ(Runs(23), "1-19:07 20-27:70 28-80:07");
  Keys({keys::kEsc, "S", "F"});
  Run();
  EXPECT_EQ(Runs(8), "1-25:07 26-35:70 36-80:07");
}

// Esc opens the TOP MENU over the screen, which is shown from its sheet; so is the screen
// chosen again in the Screen menu. A Load, even a cancelled one, rebuilds the sheet.
TEST_F(ScreenWalk, ScreensAreShownFromTheirSheetUntilNewDataMayHaveCome) {
  Keys({keys::kEsc, "S", "I", keys::kDown});
  Run();
  f.program.screens.sheet[4 + 1].replace(10, 6, "SHEET!");  // a mark only a rebuild would remove
  Keys({keys::kEsc});
  Run();
  EXPECT_EQ(Path(), "6300");
  EXPECT_EQ(Row(2).substr(0, 10), " |  File  ");
  EXPECT_EQ(Row(8).substr(0, 20), " |  4-1 |  SHEET! | ");
  Keys({keys::kEsc});
  Run();
  EXPECT_EQ(Path(), "63");
  EXPECT_EQ(Row(2), "\n");
  EXPECT_EQ(Runs(9), "1-10:07 11-18:70 19-80:07");
  Keys({keys::kEsc, "S", "I"});
  Run();
  EXPECT_EQ(Path(), "63");
  EXPECT_EQ(Row(8).substr(0, 20), " |  4-1 |  SHEET! | ");
  EXPECT_EQ(Runs(9), "1-10:07 11-18:70 19-80:07");
  Keys({keys::kEsc, "F", "L", keys::kEsc});
  Run();
  EXPECT_EQ(Path(), "63");
  EXPECT_EQ(Row(8), " |  4-1 |  4146.0 | USB |         |\n");
  EXPECT_EQ(Runs(9), "1-10:07 11-18:70 19-80:07");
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
  EXPECT_EQ(Row(25).substr(0, 11), "NONAME.RMX ");

  f.test.printer.lines.clear();
  f.test.printer.fail_at_line = 3;
  f.test.printer.error = 27;
  Keys({"C"});
  Run();
  EXPECT_EQ(Path(), "650040");
  EXPECT_EQ(f.test.printer.lines.size(), 2u);
  EXPECT_EQ(f.program.screen.TextAt(25, 1, 19), "ERROR: Out of paper");
  EXPECT_EQ(Row(4), " +[Mode]+------+---------+----| Current |\n");  // the Print menu over the screen
}

}  // namespace
}  // namespace zt::testing

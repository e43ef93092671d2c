#include "menus/message_line.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace zt {
namespace {

using testing::ProgramFixture;

TEST(ErrorTable, HoldsTheSystemsOwnTexts) {
  ProgramFixture f;
  EXPECT_EQ(ErrorText(f.program.errors, 53), "File not found");
  EXPECT_EQ(ErrorText(f.program.errors, 70), "Permisson denied");
  EXPECT_EQ(ErrorText(f.program.errors, 58), "File already length");
  EXPECT_EQ(ErrorText(f.program.errors, 83), "Illegal data in [MODE]");
  EXPECT_EQ(ErrorText(f.program.errors, 2), "");
  EXPECT_EQ(ErrorText(f.program.errors, 84), "");
  EXPECT_EQ(ErrorText(f.program.errors, -1), "");
}

TEST(MessageLine, FileNameWithPendingErrorShowsTheErrorInverse) {
  ProgramFixture f;
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(f.program);
  EXPECT_EQ(f.Text(25, 1, 21), "ERROR: File not found");
  EXPECT_EQ(f.Attr(25, 1), 0xF0);
  EXPECT_EQ(f.Text(25, 58, 22), "ZT-5307(FOR TV-H385VS)");
  EXPECT_EQ(f.Attr(25, 58), 0x07);
  EXPECT_EQ(f.program.errors.message_pending, 53);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0);
}

TEST(MessageLine, OtherTextsLeaveTheErrorWaiting) {
  ProgramFixture f;
  SetErrorStatus(f.program.errors, 53);
  ShowMessage(f.program, "Making a sheet ...");
  EXPECT_EQ(f.Text(25, 1, 18), "Making a sheet ...");
  EXPECT_EQ(f.Attr(25, 1), 0x07);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 53);
}

TEST(MessageLine, ErrorsWithoutTextAndNegativeStatus) {
  ProgramFixture f;
  SetErrorStatus(f.program.errors, 2);
  ShowFileName(f.program);
  EXPECT_EQ(f.Text(25, 1, 8), "ERROR:  ");
  SetErrorStatus(f.program.errors, -2);
  ShowFileName(f.program);
  EXPECT_EQ(f.Text(25, 1, 10), "NONAME.RMX");
}

TEST(MessageLine, MonochromeErrorUsesGreyBackground) {
  ProgramFixture f;
  f.program.settings.colour_display = 0;
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(f.program);
  EXPECT_EQ(f.Attr(25, 1), 0x70);
}

TEST(MessageLine, EscHintOnlyWithNoMenuOpen) {
  ProgramFixture f;
  f.program.menus.path = "61";
  ShowFileName(f.program);
  EXPECT_EQ(f.Text(1, 2, 17), "[ ESC ]..Top Menu");
  f.program.screen.PrintAt(1, 1, std::string(40, ' '));
  f.program.menus.path = "6100";
  ShowFileName(f.program);
  EXPECT_EQ(f.Text(1, 2, 17), std::string(17, ' '));
}

TEST(StatusLine, TitleStandsAtTheRightAndLastColumnIsNeverWritten) {
  ProgramFixture f;
  f.program.screen.PrintAt(25, 80, "#");
  StatusLine(f.program, 7, 0, std::string(57, 'x'));
  EXPECT_EQ(f.Text(25, 57, 2), "xZ");
  EXPECT_EQ(f.Text(25, 80, 1), "#");
  StatusLine(f.program, 7, 0, std::string(60, 'y'));
  EXPECT_EQ(f.Text(25, 58, 22), "ZT-5307(FOR TV-H385VS)");
}

TEST(CellColours, DecodesAttributesOfBothDisplayKinds) {
  ProgramFixture f;
  struct Case { int colour; int attr; int fg; int bg; };
  const Case cases[] = {
      {1, 0x07, 7, 0}, {1, 0x70, 0, 7}, {1, 0xF0, 16, 7}, {1, 0x1F, 15, 1},
      {0, 0x07, 7, 0}, {0, 0x0F, 0, 7}, {0, 0x70, 0, 7},
  };
  for (const auto& c : cases) {
    f.program.settings.colour_display = c.colour;
    f.program.screen.SetColours(c.attr & 15, c.attr >> 4);
    f.program.screen.PrintAt(10, 10, "a");
    const CellColours colours = GetCellColours(f.program, 10, 10);
    EXPECT_EQ(colours.foreground, c.fg) << c.attr;
    EXPECT_EQ(colours.background, c.bg) << c.attr;
  }
}

}  // namespace
}  // namespace zt

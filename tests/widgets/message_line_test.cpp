#include "widgets/message_line.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "widgets/get_key.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;
using testing::Rows;

TEST(ErrorTable, HoldsTheSystemsOwnTexts) {
  ProgramFixture f;
  EXPECT_EQ(ErrorText(f.program.errors, 53), "File not found");
  EXPECT_EQ(ErrorText(f.program.errors, 70), "Permisson denied");
  EXPECT_EQ(ErrorText(f.program.errors, 58), "File already length");
  EXPECT_EQ(ErrorText(f.program.errors, 83), "Illegal data in [MODE]");
  EXPECT_EQ(ErrorText(f.program.errors, 2), "");
  EXPECT_EQ(ErrorText(f.program.errors, 84), "Value not stored");
  EXPECT_EQ(ErrorText(f.program.errors, 85), "");
  EXPECT_EQ(ErrorText(f.program.errors, -1), "");
}

TEST(MessageLine, FileNameWithPendingErrorShowsTheErrorInverse) {
  ProgramFixture f;
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: File not found}                                    ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(f.program.errors.message_pending, 53);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0);
}

TEST(MessageLine, AReasonIsShownInsteadOfTheTextUntilTheNextKey) {
  ProgramFixture f;
  SetErrorReason(f.program.errors, 84, "Rx freq must be 30.0 to 29999.9 kHz");
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: Rx freq must be 30.0 to 29999.9 kHz}               ZT-5307(FOR TV-H385VS)
)"));
  f.test.console.Type("x");
  GetKey(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));
  // A later error with a number of its own shows its own text, not the old reason.
  SetErrorReason(f.program.errors, 84, "old words");
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: File not found}                                    ZT-5307(FOR TV-H385VS)
)"));
}

TEST(MessageLine, AFileNameShowsItsControlCharactersAsHexAndStillShowsAPendingError) {
  ProgramFixture f;
  SetCurrentFileName(f.program.settings, "A\x1b[2J\x07\xff.RMX");
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
A\x1b[2J\x07\xff.RMX                                     ZT-5307(FOR TV-H385VS)
)"));
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: File not found}                                    ZT-5307(FOR TV-H385VS)
)"));
}

TEST(MessageLine, OtherTextsLeaveTheErrorWaiting) {
  ProgramFixture f;
  SetErrorStatus(f.program.errors, 53);
  ShowMessage(UiOf(f.program), "Making a sheet ...");
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
Making a sheet ...                                       ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(GetErrorStatus(f.program.errors), 53);
}

TEST(MessageLine, ErrorsWithoutTextAndNegativeStatus) {
  ProgramFixture f;
  SetErrorStatus(f.program.errors, 2);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: }                                                  ZT-5307(FOR TV-H385VS)
)"));
  SetErrorStatus(f.program.errors, -2);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));
}

TEST(MessageLine, MonochromeErrorUsesGreyBackground) {
  ProgramFixture f;
  f.program.settings.colour_display = 0;
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{70:ERROR: File not found}                                    ZT-5307(FOR TV-H385VS)
)"));
}

TEST(MessageLine, EscHintOnlyWithNoMenuOpen) {
  ProgramFixture f;
  f.program.menus.path = "61";
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(1, 1), R"(
 [ ESC ]..Top Menu
)"));
  f.program.screen.PrintAt(1, 1, std::string(40, ' '));
  f.program.menus.path = "6100";
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(1, 1), R"(

)"));
}

TEST(StatusLine, TitleStandsAtTheRightAndLastColumnIsNeverWritten) {
  ProgramFixture f;
  f.program.screen.PrintAt(25, 80, "#");
  StatusLine(UiOf(f.program), 7, 0, std::string(57, 'x'));
  EXPECT_TRUE(f.Shows(Rows(25, 25).Columns(50, 80), R"(
xxxxxxxxZT-5307(FOR TV-H385VS)#
)"));
  StatusLine(UiOf(f.program), 7, 0, std::string(60, 'y'));
  EXPECT_TRUE(f.Shows(Rows(25, 25).Columns(50, 80), R"(
yyyyyyyyZT-5307(FOR TV-H385VS)#
)"));
}

}  // namespace
}  // namespace zt

// "[modified]" on row 1: while the memory holds changes in no file and not on the radio, ending
// at column 79, never over a notice or anything but blanks, and gone once the changes are.
#include "widgets/modified_mark.h"

#include <gtest/gtest.h>

#include "core/edit_history.h"
#include "support/program_fixture.h"
#include "widgets/notice.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;

TEST(ModifiedMark, StandsAtTheRightOfRowOneOnlyWhileThereAreUnsavedChanges) {
  const struct {
    const char* name;
    bool changed;
    std::string notice;  // posted and drawn before the mark
    std::string row_1;   // what row 1 held at column 60 before
    std::string shown_at_70;
  } cases[] = {
      {"no_changes", false, "", "", "          "},
      {"changes", true, "", "", "[modified]"},
      {"changes_under_a_notice", true, "Saved", "", "     Saved"},
      {"changes_beside_text_on_row_1", true, "", "menu ", "[modified]"},
      {"changes_where_a_question_stands", true, "", "question on row one", "n row one "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFixture f;
    if (c.changed) f.program.image.WriteByte(0xE100, 0x42);
    f.program.screen.PrintAt(1, 60, c.row_1);
    if (!c.notice.empty()) {
      PostNotice(UiOf(f.program), c.notice);
      DrawNotice(UiOf(f.program));
    }
    UpdateModifiedMark(UiOf(f.program));
    EXPECT_EQ(f.Text(1, 70, 10), c.shown_at_70);
    EXPECT_EQ(f.Text(1, 80, 1), " ");
  }
}

TEST(ModifiedMark, GoesWhenTheChangesAreSavedAndGivesWayToANotice) {
  ProgramFixture f;
  const Ui ui = UiOf(f.program);
  f.program.image.WriteByte(0xE100, 0x42);
  UpdateModifiedMark(ui);
  ASSERT_EQ(f.Text(1, 70, 10), "[modified]");
  // A redraw of row 1 takes it away; the next update puts it back.
  f.program.screen.PrintAt(1, 1, std::string(80, ' '));
  UpdateModifiedMark(ui);
  EXPECT_EQ(f.Text(1, 70, 10), "[modified]");
  // A notice takes its place.
  PostNotice(ui, "Written to the radio");
  DrawNotice(ui);
  UpdateModifiedMark(ui);
  EXPECT_EQ(f.Text(1, 60, 20), "Written to the radio");
  ClearNotice(ui);
  UpdateModifiedMark(ui);
  EXPECT_EQ(f.Text(1, 60, 20), "          [modified]");
  // Saved: no more changes, no mark.
  MarkClean(f.program.history, f.program.image);
  UpdateModifiedMark(ui);
  EXPECT_EQ(f.Text(1, 60, 20), std::string(20, ' '));
}

}  // namespace
}  // namespace zt

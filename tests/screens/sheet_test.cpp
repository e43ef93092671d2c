#include "screens/sheet.h"

#include <gtest/gtest.h>

#include "app/layer_contexts.h"
#include "core/screen_templates.h"
#include "radio/field_text.h"
#include "screens/screen_fixture.h"

namespace zt::testing {
namespace {

// A small form: four heading lines, ten rows, labels shorter than the row pattern.
const char* const kTenRows =
    "1\n1\n4\n2\n14\n12\n1\n1\n4\n1\n"
    "\"+[Ten]-----+\"\n\"|  A  | B  |\"\n\" |x   |    | \"\n\"+-----+----+\"\n\"+-----+----+\"\n"
    "\"| ### |####|\"\n\"   50   51  \"\n\"*    *    * \"\n10\n"
    "\"|1\"\n\"|2   \"\n\"|3\"\n\"|4\"\n\"|5\"\n\"|6\"\n\"|7\"\n\"|8\"\n\"|9\"\n\"|10\"\n";

TEST(BuildSheet, LinesFromTitleToBottomLine) {
  ScreenFixture f(61);
  Screen screen = LoadScreen(61, kTenRows, 1);
  BuildSheet(ScreensOf(f.program), screen);
  const auto& sheet = f.program.screens.sheet;
  ASSERT_EQ(sheet.size(), 15u);
  EXPECT_EQ(sheet[0], "+[Ten]-----+");
  EXPECT_EQ(sheet[2], "|x   |    |");  // trimmed at both ends
  EXPECT_EQ(sheet[14], "+-----+----+");
  // A label's trailing blanks never overwrite the pattern; the line keeps its length.
  EXPECT_EQ(sheet[5].substr(0, 2), "|2");
  EXPECT_EQ(sheet[5][6], '|');
  EXPECT_EQ(sheet[13].substr(0, 2), "|1");
  EXPECT_EQ(sheet[13].size(), 12u);
}

TEST(BuildSheet, FieldsComeFromTheFieldTexts) {
  for (int code : {61, 62, 63, 64, 65, 66}) {
    ScreenFixture f(code);
    const Screen& screen = f.Get(code);
    for (int r = 1; r <= screen.form.row_count; ++r) {
      for (const FieldSlot& slot : screen.slots) {
        const std::string text =
            FieldText(RadioOf(f.program), f.program.menus.path.ScreenCode(), slot.field_id, r - 1, slot.width)
                .substr(0, static_cast<std::size_t>(slot.width));
        EXPECT_EQ(f.SheetLine(screen.form.heading_lines + r - 1)
                      .substr(static_cast<std::size_t>(slot.column - 1), text.size()),
                  text)
            << code << " row " << r;
      }
    }
    EXPECT_EQ(f.program.screens.sheet.size(),
              static_cast<std::size_t>(screen.form.row_count + screen.form.heading_lines + 1));
  }
}

TEST(BuildSheet, HeadingLinesAndDataRowsShareLineFour) {
  ScreenFixture f(61);
  EXPECT_EQ(f.SheetLine(2).substr(0, 1), "\xCC");            // heading line 2 of Common
  EXPECT_EQ(f.SheetLine(3).substr(0, 10), "\xBA Tx meter");  // data row 1, not heading line 3
  EXPECT_EQ(f.SheetLine(18).substr(0, 1), "\xC8");
  f.Open(66);
  ASSERT_EQ(f.program.screens.sheet.size(), 4u);
  EXPECT_EQ(f.SheetLine(2).substr(0, 1), "\xBA");  // the information row
  EXPECT_EQ(f.SheetLine(3).substr(0, 1), "\xC8");  // the bottom line
}

TEST(BuildSheet, ShowsItsMessageAndKeepsTheCursorAndScroll) {
  ScreenFixture f(62);
  f.program.screen.Resize(43, 25);
  ScreenTemplate& form = f.Form();
  form.left_column = 2;
  form.cursor_slot = 3;
  form.top_row = 15;
  form.cursor_line = 34;
  const ScreenTemplate before = form;
  SetErrorStatus(f.program.errors, 53);
  BuildSheet(ScreensOf(f.program), 62);
  EXPECT_EQ(form, before);
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
Making a sheet ...  ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(GetErrorStatus(f.program.errors), 53);  // shown when the file name is shown next
  // The form is painted as the kept state shows it: scrolled, from channel 15 on.
  EXPECT_TRUE(f.Shows(Rows(4, 9), R"(
 ╔[User ch]═════╤═════════╤═════╤═════════╗
 ║CH  ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
 ║ No.║   [kHz] │   [kHz] │     │         ║
 ╠════╬═════════╪═════════╪═════╪═════════╣
 ║ 15 ║         │         │     │         ║
 ║ 16 ║         │         │     │         ║
)"));
}

TEST(BuildSheet, ReadsTheFieldsOfItsOwnScreenWhateverThePathShows) {
  ScreenFixture f(61);
  f.program.menus.path = "610020";
  BuildSheet(ScreensOf(f.program), 62);
  EXPECT_EQ(f.program.menus.path, "610020");
  EXPECT_EQ(f.program.screens.sheet_code, 62);
}

TEST(WriteFieldText, ReplacesAtMostTheFieldAndNeverGrowsTheLine) {
  const FieldSlot slot{3, 4, 1, 8, 10};
  struct Case {
    std::string line, text, expected;
  };
  const std::vector<Case> cases = {
      {"|.......|", "abcd", "|.abcd..|"}, {"|.......|", "Er:data    ", "|.Er:d..|"},
      {"|.......|", "ab", "|.ab....|"},   {"|.......|", "", "|.......|"},
      {"|...", "abcd", "|.ab"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    WriteFieldText(line, slot, c.text);
    EXPECT_EQ(line, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace zt::testing

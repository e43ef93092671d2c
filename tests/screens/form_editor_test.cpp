#include "screens/form_editor.h"

#include <gtest/gtest.h>

#include "app/layer_contexts.h"
#include "platform/console.h"
#include "radio/field_text.h"
#include "screens/screen_fixture.h"
#include "screens/screen_painting.h"
#include "support/default_common_screen.h"

namespace zt::testing {
namespace {

TEST(FormEditor, CommonScreenWaitsWithTheFirstFieldHighlighted) {
  ScreenFixture f(61);
  f.Walk({});
  EXPECT_TRUE(f.Shows(Rows(1, 24), DefaultCommonScreen(), kDefaultCommonLegend));
}

TEST(FormEditor, UserChannelsPageByFifteenAndScrollOnTheSecondPage) {
  ScreenFixture f(62);
  f.Walk({keys::kPgDn, keys::kPgDn});
  const auto& frames = f.console.frames;
  ASSERT_GE(frames.size(), 3u);
  const TextScreen& first = frames[frames.size() - 2];  // after the first PgDn
  EXPECT_EQ(f.Form().top_row, 15);
  // First page: channel 15 on screen row 23, nothing scrolled.
  EXPECT_TRUE(ScreenShows(first, Rows(5, 8).Columns(1, 44), R"(
 ║ CH  ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
 ║  No.║   [kHz] │   [kHz] │     │         ║
 ╠═════╬═════════╪═════════╪═════╪═════════╣
 ║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║
)"));
  EXPECT_TRUE(ScreenShows(first, Rows(22, 24).Columns(1, 44), R"(
 ║  14 ║         │         │     │         ║
 ║  15 ║ {70:        }│         │     │         ║
 ║  16 ║         │         │     │         ║
)"));
  // Second page: channel 30 on the same screen row, the body scrolled by 15 rows, the headings
  // where they were.
  EXPECT_TRUE(f.Shows(Rows(5, 8).Columns(1, 44), R"(
 ║ CH  ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
 ║  No.║   [kHz] │   [kHz] │     │         ║
 ╠═════╬═════════╪═════════╪═════╪═════════╣
 ║  15 ║         │         │     │         ║
)"));
  EXPECT_TRUE(f.Shows(Rows(22, 24).Columns(1, 44), R"(
 ║  29 ║         │         │     │         ║
 ║  30 ║ {70:        }│         │     │         ║
 ║  31 ║         │         │     │         ║
)"));
}

TEST(FormEditor, PageSizeFollowsTheHeadingLines) {
  ScreenFixture f(61);
  EXPECT_EQ(PageSize(ScreensOf(f.program), f.Form()), 16);
  f.Open(62);
  EXPECT_EQ(PageSize(ScreensOf(f.program), f.Form()), 15);
  f.program.screen.Resize(80, 50);
  EXPECT_EQ(PageSize(ScreensOf(f.program), f.Form()), 40);
  f.program.screen.Resize(80, 8);
  EXPECT_EQ(PageSize(ScreensOf(f.program), f.Form()), 1);  // a tiny screen still pages forwards
}

TEST(FormEditor, MovesStopAtTheEdgesOfTheTable) {
  struct Case {
    const char* name;
    int code;
    std::vector<ScriptKey> to_edge;
    ScriptKey key;
  };
  const std::vector<Case> cases = {
      {"Down on channel 160", 62, std::vector<ScriptKey>(11, keys::kPgDn), keys::kDown},
      {"Up on channel 0", 62, {}, keys::kUp},
      {"PgUp on channel 0", 62, {}, keys::kPgUp},
      {"Left on the first slot", 62, {}, keys::kLeft},
      {"Right on the last slot", 62, {keys::kRight, keys::kRight, keys::kRight}, keys::kRight},
      {"Ctrl-D on the last Common slot", 61, {keys::kRight}, keys::Ctrl('D')},
  };
  for (const Case& c : cases) {
    ScreenFixture f(c.code);
    f.Walk(c.to_edge);
    const TextScreen before = f.program.screen;
    const ScreenTemplate form = f.Form();
    f.Walk({c.key});
    EXPECT_EQ(f.Form(), form) << c.name;
    EXPECT_TRUE(ChangedCells(before, f.program.screen).empty()) << c.name;
  }
}

TEST(FormEditor, LastChannelIsReachableAndShownAboveTheMessageLine) {
  ScreenFixture f(62);
  f.Walk(std::vector<ScriptKey>(11, keys::kPgDn));
  EXPECT_EQ(f.Form().cursor_line, 4 + 160);
  EXPECT_TRUE(f.Shows(Rows(22, 25).Columns(1, 44), R"(
 ║ 159 ║         │         │     │         ║
 ║ 160 ║ {70:        }│         │     │         ║
 ╚═════╩═════════╧═════════╧═════╧═════════╝
NONAME.RMX
)"));
}

TEST(FormEditor, HomeAndEndGoToTheFirstAndLastRowOfTheColumn) {
  struct Case {
    const char* name;
    int code;
    std::vector<ScriptKey> keys;
    int line, slot, top_row;
  };
  const std::vector<Case> cases = {
      {"End from channel 0", 62, {keys::kRight, keys::kEnd}, 4 + 160, 1, 145},
      {"Ctrl-End", 62, {keys::kCtrlEnd}, 4 + 160, 0, 145},
      {"Home from the middle", 62, {keys::kPgDn, keys::kPgDn, keys::kRight, keys::kHome}, 4, 1, 0},
      {"Ctrl-Home after End", 62, {keys::kRight, keys::kRight, keys::kEnd, keys::kCtrlHome}, 4, 2, 0},
      {"End on the second Common column", 61, {keys::kRight, keys::kEnd}, 17, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFixture f(c.code);
    f.Walk(c.keys);
    EXPECT_EQ(f.Form().cursor_line, c.line);
    EXPECT_EQ(f.Form().cursor_slot, c.slot);
    EXPECT_EQ(f.Form().top_row, c.top_row);
  }
  // End shows the last channel as eleven PgDn do.
  ScreenFixture f(62);
  f.Walk({keys::kEnd});
  EXPECT_TRUE(f.Shows(Rows(22, 24).Columns(1, 44), R"(
 ║ 159 ║         │         │     │         ║
 ║ 160 ║ {70:        }│         │     │         ║
 ╚═════╩═════════╧═════════╧═════╧═════════╝
)"));
}

TEST(FormEditor, AllMovementKeysOfTheTable) {
  struct Case {
    ScriptKey key;
    int line_delta, field_delta;
  };
  const std::vector<Case> cases = {
      {keys::kLeft, 0, -1},
      {keys::Ctrl('S'), 0, -1},
      {keys::Ctrl('B'), 0, -1},
      {keys::kRight, 0, 1},
      {keys::Ctrl('D'), 0, 1},
      {keys::Ctrl('F'), 0, 1},
      {keys::kUp, -1, 0},
      {keys::Ctrl('E'), -1, 0},
      {keys::Ctrl('P'), -1, 0},
      {keys::kDown, 1, 0},
      {keys::Ctrl('X'), 1, 0},
      {keys::Ctrl('N'), 1, 0},
      {keys::kPgUp, -15, 0},
      {keys::Ctrl('V'), -15, 0},
      {keys::kPgDn, 15, 0},
      // Modifiers the screen does not bind leave the key as it was.
      {Key::Named(KeyCode::kUp, kShift), -1, 0},
      {Key::Named(KeyCode::kDown, kShift), 1, 0},
      {Key::Named(KeyCode::kRight, kAlt), 0, 1},
      {Key::Named(KeyCode::kPgDn, kCtrl), 15, 0},
  };
  for (const Case& c : cases) {
    ScreenFixture f(62);
    f.Walk({keys::kPgDn, keys::kPgDn, keys::kRight});
    const ScreenTemplate before = f.Form();
    f.Walk({c.key});
    EXPECT_EQ(f.Form().cursor_line, before.cursor_line + c.line_delta) << KeyName(c.key);
    EXPECT_EQ(f.Form().cursor_slot, before.cursor_slot + c.field_delta) << KeyName(c.key);
  }
}

TEST(FormEditor, CursorMoveChangesOnlyTheTwoHighlightedSpans) {
  ScreenFixture f(62);
  f.Walk({keys::kRight, keys::kDown});
  const auto& frames = f.console.frames;
  ASSERT_GE(frames.size(), 3u);
  const TextScreen& start = frames[frames.size() - 3];
  const TextScreen& right = frames[frames.size() - 2];
  const TextScreen& down = frames.back();
  std::vector<std::string> expected;
  for (int column = 10; column <= 17; ++column) expected.push_back("8:" + std::to_string(column));
  for (int column = 20; column <= 27; ++column) expected.push_back("8:" + std::to_string(column));
  EXPECT_EQ(ChangedCells(start, right), expected);
  EXPECT_EQ(ChangedCells(right, down).size(), 16u);
  EXPECT_TRUE(ScreenShows(down, Rows(8, 9).Columns(1, 44), R"(
 ║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║
 ║   1 ║  4125.0 │ {70: 4125.0 }│ USB │ DS 4M   ║
)"));
}

TEST(FormEditor, InfoScreenIgnoresEveryMovement) {
  ScreenFixture f(66);
  f.Walk({});
  const TextScreen before = f.program.screen;
  f.Walk({keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kPgUp, keys::kPgDn, keys::Ctrl('N'), keys::kHome,
          keys::kEnd, keys::kCtrlEnd});
  EXPECT_TRUE(ChangedCells(before, f.program.screen).empty());
  EXPECT_TRUE(f.Shows(Rows(4, 7).Columns(1, 37), R"(
 ╔[Info.]═══════════════════════════╗
 ║                                  ║
 ║ {70:TV-H385VS DEFAULT MEMORY        } ║
 ╚══════════════════════════════════╝
)"));
}

TEST(FormEditor, EscOpensTheTopMenuOverTheScreen) {
  ScreenFixture f(65);
  f.program.menus.path = "65";
  f.Run({keys::kDown, keys::kEsc});
  EXPECT_EQ(f.program.menus.path, "6500");
  f.program.menus.path = "1265";  // whatever the path held, Esc leaves the screen code and 00
  f.test.console.Type(keys::kEsc);
  EditScreen(ScreensOf(f.program), 65);
  EXPECT_EQ(f.program.menus.path, "6500");
}

TEST(FormEditor, KeysAndEventsItDoesNotBindLeaveAndComeBackOnTheSameField) {
  for (const ScriptKey& key :
       std::initializer_list<ScriptKey>{keys::F(2), keys::kDel, keys::kIns, keys::kShiftTab, keys::kCtrlLeft,
                                        keys::F(10), Key::Named(KeyCode::kDel, kCtrl), keys::kResize}) {
    SCOPED_TRACE(KeyName(key));
    ScreenFixture f(62);
    f.Run({keys::kDown, keys::kRight, key});
    EXPECT_EQ(f.program.menus.path, "62");
    ShowScreen(ScreensOf(f.program), 62);  // the dispatcher's redraw, then the editor again
    f.Walk({});
    EXPECT_TRUE(f.Shows(Rows(8, 9).Columns(1, 44), R"(
 ║   0 ║  2182.0 │  2182.0 │ USB │ DISTRES ║
 ║   1 ║  4125.0 │ {70: 4125.0 }│ USB │ DS 4M   ║
)"));
  }
}

TEST(FormEditor, ReopenedScreenKeepsItsTopRowAndCursorField) {
  ScreenFixture f(62);
  f.Run({keys::kPgDn, keys::kPgDn, keys::kRight, keys::kEsc});
  f.Open(61);
  f.Run({keys::kDown, keys::kEsc});
  f.Open(62);
  f.Walk({});
  EXPECT_EQ(f.Form().top_row, 15);
  EXPECT_TRUE(f.Shows(Rows(23, 23).Columns(1, 44), R"(
 ║  30 ║         │ {70:        }│     │         ║
)"));
  f.Open(61);
  f.Walk({});
  EXPECT_TRUE(f.Shows(Rows(7, 8).Columns(1, 33), R"(
 ║ Tx meter        │  RF        ║
 ║ Tx power select │ {70:low,mid,hi} ║
)"));
}

// A screen that became shorter while the cursor stood low on it: the editor brings the cursor
// back into the window before it waits, so the field a key would edit is the one shown.
TEST(FormEditor, ScreenMadeShorterKeepsTheCursorInTheWindow) {
  ScreenFixture f(62);
  f.program.screen.Resize(80, 30);
  ShowScreen(ScreensOf(f.program), 62);
  f.Walk({keys::kPgDn});
  // Channel 20, on the last row the cursor may use.
  ASSERT_TRUE(f.Shows(Rows(28, 29).Columns(1, 44), R"(
 ║  20 ║ {70:        }│         │     │         ║
 ║  21 ║         │         │     │         ║
)"));
  f.program.screen.Resize(80, 25);
  ShowScreen(ScreensOf(f.program), 62);
  f.Walk({});
  EXPECT_EQ(f.Form().top_row, 5);
  EXPECT_TRUE(f.Shows(Rows(22, 24).Columns(1, 44), R"(
 ║  19 ║         │         │     │         ║
 ║  20 ║ {70:        }│         │     │         ║
 ║  21 ║         │         │     │         ║
)"));
}

TEST(FormEditor, KeyOnAFieldWithoutStorageDoesNothing) {
  ScreenFixture f(62);
  ScreenTemplate& form = f.Form();
  std::string& line = f.program.screens.sheet[static_cast<std::size_t>(form.cursor_line)];
  line.replace(8, 8, std::string(8, '\xCD'));
  ShowScreen(ScreensOf(f.program), 62);
  const std::string sheet_line = line;
  f.Run({"1", keys::F(2)});
  EXPECT_EQ(f.SheetLine(form.cursor_line), sheet_line);
  EXPECT_EQ(f.program.menus.path, "62");
}

// Marks every field of the sheet, edits one, and tells which marks were replaced by the
// field's text from the memory image.
TEST(FormEditor, EditRefreshesWhatTheEditedFieldCanChange) {
  enum Scope { Field, Row, Column, All };
  struct Case {
    int code;
    std::vector<ScriptKey> to_field;
    Scope scope;
  };
  const std::vector<Case> cases = {
      {62, {keys::kDown}, Row},                                              // 10 Rx frequency
      {62, {keys::kDown, keys::kRight}, Field},                              // 13 Tx frequency
      {62, {keys::kDown, keys::kRight, keys::kRight}, Row},                  // 11 mode
      {62, {keys::kDown, keys::kRight, keys::kRight, keys::kRight}, Field},  // 12 comment
      {63, {keys::kDown, keys::kRight}, Row},                                // 21 mode
      {63, {keys::kDown, keys::kRight, keys::kRight}, Field},                // 22 comment
      {64, {keys::kRight, keys::kRight}, All},                               // 32 Tx lower edge
      {65, {keys::kDown}, Column},                                           // 40 indication
      {65, {keys::kDown, keys::kRight}, Row},                                // 41 Rx enable
      {65, {keys::kDown, keys::kRight, keys::kRight}, Field},                // 42 Tx enable
      {61, {keys::kDown}, All},                                              // 50 common setting
      {66, {}, Field},                                                       // 60 information text
  };
  for (const Case& c : cases) {
    ScreenFixture f(c.code);
    Screen& screen = f.Get(c.code);
    f.Walk(c.to_field);
    auto& sheet = f.program.screens.sheet;
    for (int r = 1; r <= screen.form.row_count; ++r) {
      for (const FieldSlot& slot : screen.slots) {
        sheet[static_cast<std::size_t>(screen.form.heading_lines + r - 1)].replace(
            static_cast<std::size_t>(slot.column - 1), 1, "@");
      }
    }
    ShowScreen(ScreensOf(f.program), screen.form);
    const int cursor_row = screen.form.cursor_line - screen.form.heading_lines + 1;
    const int cursor_slot = screen.form.cursor_slot;
    // Esc ends a started entry unstored; F2 then leaves the editor.
    f.test.console.Type("1");
    f.test.console.Type(keys::kEsc);
    f.test.console.Type(keys::F(2));
    try {
      EditScreen(ScreensOf(f.program), c.code);
    } catch (const KeysExhausted&) {
    }
    for (int r = 1; r <= screen.form.row_count; ++r) {
      for (int s = 0; s < static_cast<int>(screen.slots.size()); ++s) {
        const FieldSlot& slot = screen.slots[static_cast<std::size_t>(s)];
        const bool refreshed = c.scope == All || (c.scope == Column && s == cursor_slot) ||
                               (r == cursor_row && (c.scope == Row || s == cursor_slot));
        const std::string now =
            f.SheetLine(screen.form.heading_lines + r - 1).substr(static_cast<std::size_t>(slot.column - 1), 1);
        if (refreshed) {
          const std::string text = FieldText(RadioOf(f.program), c.code, slot.field_id, r - 1, slot.width);
          // An empty text leaves the sheet as it was.
          EXPECT_EQ(now, text.empty() ? "@" : text.substr(0, 1)) << c.code << " row " << r << " slot " << s;
        } else {
          EXPECT_EQ(now, "@") << c.code << " row " << r << " slot " << s;
        }
      }
    }
    // A refresh of every row repaints the whole form; otherwise only the cursor line. (The
    // first slot is the one a column refresh renews.)
    const int other_row = cursor_row == 1 ? 2 : 1;
    if (screen.form.row_count > 1) {
      const int y = screen.form.screen_row + screen.form.heading_lines + other_row - 1;
      const int x = screen.slots[0].column + 1;
      EXPECT_EQ(f.Text(y, x, 1), c.scope == All || c.scope == Column
                                     ? FieldText(RadioOf(f.program), c.code, screen.slots[0].field_id, other_row - 1,
                                                 screen.slots[0].width)
                                           .substr(0, 1)
                                     : "@")
          << c.code;
    }
  }
}

TEST(FormEditor, ScrollsSidewaysOnANarrowScreen) {
  ScreenFixture f(62);
  f.program.screen.Resize(40, 25);
  ShowScreen(ScreensOf(f.program), 62);
  f.Walk({keys::kRight, keys::kRight, keys::kRight});
  EXPECT_EQ(f.Form().left_column, 5);
  // The frozen column stays.
  EXPECT_TRUE(f.Shows(Rows(4, 9), R"(
 ╔[User ch]══╤═════════╤═════╤═════════╗
 ║ ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
 ║.║   [kHz] │   [kHz] │     │         ║
 ╠═╬═════════╪═════════╪═════╪═════════╣
 ║ ║  2182.0 │  2182.0 │ USB │ {70:DISTRES} ║
 ║ ║  4125.0 │  4125.0 │ USB │ DS 4M   ║
)"));
  f.Walk({keys::kLeft, keys::kLeft, keys::kLeft});
  EXPECT_EQ(f.Form().left_column, 1);
  EXPECT_TRUE(f.Shows(Rows(4, 9), R"(
 ╔[User ch]══════╤═════════╤═════╤══════
 ║ CH  ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMME
 ║  No.║   [kHz] │   [kHz] │     │
 ╠═════╬═════════╪═════════╪═════╪══════
 ║   0 ║ {70: 2182.0 }│  2182.0 │ USB │ DISTR
 ║   1 ║  4125.0 │  4125.0 │ USB │ DS 4M
)"));
}

TEST(FormEditor, ScrollAmounts) {
  ScreenFixture f(62);
  ScreenTemplate form = f.Form();
  const std::vector<FieldSlot>& slots = f.Get(62).slots;
  struct Case {
    int columns, rows, top_row, left_column, cursor_line, cursor_slot, vertical, horizontal;
  };
  const std::vector<Case> cases = {
      {80, 25, 0, 1, 4, 0, 0, 0},    {80, 25, 0, 1, 18, 0, 0, 0},  {80, 25, 0, 1, 19, 0, 0, 0},
      {80, 25, 0, 1, 20, 0, 1, 0},   {80, 25, 0, 1, 34, 0, 15, 0}, {80, 25, 15, 1, 18, 0, -1, 0},
      {80, 25, 15, 1, 4, 0, -15, 0}, {40, 25, 0, 1, 4, 3, 0, 4},   {40, 25, 0, 5, 4, 0, 0, -4},
      {40, 25, 0, 5, 4, 1, 0, 0},    {80, 50, 0, 1, 44, 0, 0, 0},  {80, 50, 0, 1, 45, 0, 1, 0},
  };
  for (const Case& c : cases) {
    f.program.screen.Resize(c.columns, c.rows);
    form.top_row = c.top_row;
    form.left_column = c.left_column;
    form.cursor_line = c.cursor_line;
    form.cursor_slot = c.cursor_slot;
    EXPECT_EQ(VerticalScroll(ScreensOf(f.program), form), c.vertical) << c.cursor_line << " top " << c.top_row;
    EXPECT_EQ(HorizontalScroll(ScreensOf(f.program), form, slots), c.horizontal)
        << c.cursor_slot << " left " << c.left_column;
  }
}

}  // namespace
}  // namespace zt::testing

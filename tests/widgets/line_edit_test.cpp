#include "widgets/line_edit.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/console.h"
#include "support/program_fixture.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;
using testing::Rows;
namespace k = keys;

constexpr int kRow = 5;
constexpr int kColumn = 10;
const std::string kDigits = ".0123456789 ";

struct LineEditRun {
  std::string text;
  int cursor = 0;
  int first = 1;
  Key ending;
};

// Runs LineEdit at (kRow, kColumn) with the scripted keys.
LineEditRun RunLineEdit(ProgramFixture& f, std::string text, int max_len, int width, const ScriptKey& key,
                        const std::vector<ScriptKey>& script, const std::string& allowed = kDigits) {
  for (const auto& s : script) f.test.console.Type(s);
  f.program.screen.Locate(kRow, kColumn);
  LineEditRun run;
  run.ending = LineEdit(UiOf(f.program), text, max_len, width, run.cursor, run.first, key, allowed);
  run.text = text;
  return run;
}

TEST(LineEdit, EndingOrUnusableFirstKeyReturnsAtOnceWithoutDrawing) {
  for (const ScriptKey& key :
       std::initializer_list<ScriptKey>{k::kEnter, k::kEsc, k::kHome, k::kIns, k::kDel, k::kBackspace, k::kLeft,
                                        k::Ctrl('S'), k::kRight, k::Ctrl('D'), std::string("a"), k::F(1), k::kTab}) {
    ProgramFixture f;
    const auto run = RunLineEdit(f, "123", 8, 8, key, {});
    EXPECT_EQ(run.ending, key);
    EXPECT_EQ(run.text, "123") << "text untouched";
    EXPECT_EQ(f.Text(kRow, kColumn, 8), std::string(8, ' ')) << "nothing drawn";
    EXPECT_EQ(f.test.console.presents(), 0);
  }
}

TEST(LineEdit, EmptyKeyShowsTheTextAndWaitsWithTheCursorOnIt) {
  ProgramFixture f;
  std::string text = "2182.0";
  int cursor = 0;
  int first = 1;
  f.program.screen.Locate(kRow, kColumn);
  EXPECT_THROW(LineEdit(UiOf(f.program), text, 8, 8, cursor, first, ScriptKey(""), kDigits), KeysExhausted);
  EXPECT_TRUE(f.Shows(Rows(kRow, kRow).Columns(kColumn, kColumn + 7), "^2182.0  ", "{^:underline}"));
}

TEST(LineEdit, CursorShapeFollowsOverwriteModeAndIsHiddenOnReturn) {
  ProgramFixture f;
  std::string text;
  int cursor = 0;
  int first = 1;
  f.test.console.Type("1");
  f.test.console.Type(k::kIns);
  f.program.screen.Locate(kRow, kColumn);
  EXPECT_THROW(LineEdit(UiOf(f.program), text, 8, 8, cursor, first, ScriptKey(""), kDigits), KeysExhausted);
  EXPECT_TRUE(f.Shows(Rows(kRow, kRow).Columns(kColumn, kColumn + 7), "1^       ", "{^:block}"));

  ProgramFixture g;
  const auto run = RunLineEdit(g, "1", 8, 8, "", {k::kRight, k::kEnter});
  EXPECT_EQ(run.ending, k::kEnter);
  EXPECT_EQ(g.program.screen.Shape(), CursorShape::Hidden);
  EXPECT_EQ(g.program.screen.CursorRow(), kRow);
  EXPECT_EQ(g.program.screen.CursorColumn(), kColumn);
}

TEST(LineEdit, EditingKeys) {
  struct Case {
    const char* name;
    std::string text;
    bool overwrite;
    ScriptKey key;
    std::vector<ScriptKey> script;
    std::string want_text;
    int want_cursor;
  };
  const std::vector<Case> cases = {
      {"first key inserts", "123", false, "4", {k::kEnter}, "4123    ", 2},
      {"first key overwrites", "123", true, "4", {k::kEnter}, "423     ", 2},
      {"typing pushes the last character out", "12345678", false, "", {"9", k::kEnter}, "91234567", 2},
      {"home goes back to the start", "", false, "1", {"2", k::kHome, "3", k::kEnter}, "312     ", 2},
      {"del removes at the cursor", "12345", false, "", {k::kRight, k::kDel, k::kEnter}, "1345    ", 2},
      {"del after the last character does nothing",
       "12345678",
       false,
       "",
       {k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kDel, k::kEnter},
       "12345678",
       9},
      {"backspace removes before the cursor",
       "12345",
       false,
       "",
       {k::kRight, k::kRight, "\b", k::kEnter},
       "1345    ",
       2},
      {"backspace at position 1 does nothing", "12345", false, "", {"\b", k::kEnter}, "12345   ", 1},
      {"left at position 1 does nothing", "12", false, "", {k::kLeft, k::Ctrl('S'), k::kEnter}, "12      ", 1},
      {"ctrl-s and ctrl-d move", "12", false, "", {k::Ctrl('D'), k::Ctrl('D'), k::Ctrl('S'), k::kEnter}, "12      ", 2},
      {"right stops after the last character",
       "",
       false,
       "",
       {k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, k::kRight,
        k::kEnter},
       "        ",
       9},
      {"typing after the last character is ignored",
       "",
       false,
       "1",
       {"2", "3", "4", "5", "6", "7", "8", "9", k::kEnter},
       "12345678",
       9},
      {"keys outside the set, tab and extended keys are ignored",
       "1",
       false,
       "",
       {"x", k::kTab, k::F(1), k::kUp, k::kPgDn, k::kEnter},
       "1       ",
       1},
      {"overwrite replaces in the middle", "12345", true, "", {k::kRight, "9", k::kEnter}, "19345   ", 3},
      {"esc ends like enter", "12", false, "3", {k::kEsc}, "312     ", 2},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    f.program.widgets.overwrite_mode = c.overwrite;
    const auto run = RunLineEdit(f, c.text, 8, 8, c.key, c.script);
    EXPECT_EQ(run.text, c.want_text) << c.name;
    EXPECT_EQ(run.cursor, c.want_cursor) << c.name;
    EXPECT_EQ(run.ending, c.script.back()) << c.name;
    EXPECT_EQ(f.test.console.KeysLeft(), 0u) << c.name;
  }
}

TEST(LineEdit, LowerCaseLetterIsAcceptedWhenItsUpperCaseIsAllowedAndKeepsItsCase) {
  ProgramFixture f;
  const auto run = RunLineEdit(f, "", 7, 7, "a", {"B", "c", "*", k::kEnter}, "ABC");
  EXPECT_EQ(run.text, "aBc    ");
}

TEST(LineEdit, TooLongTextIsCutAndCursorZeroMeansOne) {
  ProgramFixture f;
  const auto run = RunLineEdit(f, "123456789", 4, 4, "", {k::kEnter});
  EXPECT_EQ(run.text, "1234");
  EXPECT_EQ(run.cursor, 1);
  EXPECT_EQ(f.Text(kRow, kColumn, 5), "1234 ");
}

TEST(LineEdit, WindowFollowsTheCursor) {
  struct Case {
    std::vector<ScriptKey> script;
    int want_first;
    std::string want_window;
  };
  const std::vector<Case> cases = {
      {{"2", "3", k::kEnter}, 1, "123 "},
      {{"2", "3", "4", k::kEnter}, 2, "234 "},
      {{"2", "3", "4", "5", k::kEnter}, 3, "345 "},
      {{"2", "3", "4", "5", "6", "7", k::kEnter}, 5, "567 "},
      {{"2", "3", "4", "5", "6", "7", k::kLeft, k::kLeft, k::kLeft, k::kLeft, k::kEnter}, 4, "4567"},
      {{"2", "3", "4", "5", "6", "7", k::kLeft, k::kLeft, k::kLeft, k::kLeft, k::kLeft, k::kEnter}, 3, "3456"},
      {{"2", "3", "4", "5", "6", k::kHome, k::kEnter}, 1, "1234"},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    const auto run = RunLineEdit(f, "", 12, 4, "1", c.script);
    EXPECT_EQ(run.first, c.want_first);
    // Nothing drawn beyond the window.
    EXPECT_TRUE(f.Shows(Rows(kRow, kRow).Columns(kColumn, kColumn + 4), c.want_window));
  }
}

TEST(LineEdit, CursorCanStandOneAfterAFullWindow) {
  ProgramFixture f;
  f.test.console.TypeText("234");
  std::string text;
  int cursor = 0;
  int first = 1;
  f.program.screen.Locate(kRow, kColumn);
  EXPECT_THROW(LineEdit(UiOf(f.program), text, 4, 4, cursor, first, ScriptKey("1"), kDigits), KeysExhausted);
  // The cursor stands on the cell after the window, which shows nothing.
  EXPECT_TRUE(f.Shows(Rows(kRow, kRow).Columns(kColumn, kColumn + 4), "1234^ "));
}

TEST(LineEdit, StartsWithTheWindowAroundAGivenCursor) {
  ProgramFixture f;
  std::string text = "123456789012";
  int cursor = 10;
  int first = 1;
  f.test.console.Type(k::kEnter);
  f.program.screen.Locate(kRow, kColumn);
  LineEdit(UiOf(f.program), text, 12, 4, cursor, first, ScriptKey(""), kDigits);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(f.Text(kRow, kColumn, 4), "6789");
}

TEST(LineEdit, OverwriteModeOutlivesTheCall) {
  ProgramFixture f;
  auto run = RunLineEdit(f, "", 8, 8, "1", {k::kIns, k::kEnter});
  EXPECT_TRUE(f.program.widgets.overwrite_mode);
  run = RunLineEdit(f, "123", 8, 8, "9", {k::kEnter});
  EXPECT_EQ(run.text, "923     ") << "the next edit overwrites";
  run = RunLineEdit(f, "123", 8, 8, "", {k::kIns, "9", k::kEnter});
  EXPECT_FALSE(f.program.widgets.overwrite_mode);
  EXPECT_EQ(run.text, "9123    ");
}

TEST(LineEdit, DrawsInTheCallersColours) {
  ProgramFixture f;
  f.program.screen.SetColours(0, 7);
  RunLineEdit(f, "12", 4, 4, "", {k::kEnter});
  EXPECT_TRUE(f.Shows(Rows(kRow, kRow).Columns(kColumn - 1, kColumn + 4), " {70:12  } "));
}

// Option lists of width 10 as the Common screen uses them.
const std::string kOffOn = " OFF       ON       ";
const std::string kThree = " OFF       SEMI      FULL     ";
const std::string kOff = " OFF      ";
const std::string kOn = " ON       ";

struct OptionRun {
  std::string value;
  Key ending;
};

OptionRun RunOptionEdit(ProgramFixture& f, const std::string& options, const std::string& extra, std::string value,
                        const ScriptKey& key, bool strict, const std::vector<ScriptKey>& script = {}) {
  for (const auto& s : script) f.test.console.Type(s);
  f.program.screen.Locate(kRow, kColumn);
  OptionRun run;
  run.ending = OptionEdit(UiOf(f.program), options, extra, value, key, strict);
  run.value = value;
  return run;
}

TEST(OptionEdit, SpaceAndBackspaceStepOneOptionAndWrap) {
  struct Case {
    std::string options, value, key, want;
  };
  const std::vector<Case> cases = {
      {kOffOn, kOff, " ", kOn},
      {kOffOn, kOn, " ", kOff},
      {kOffOn, kOff, "\b", kOn},
      {kOffOn, kOn, "\b", kOff},
      {kThree, " SEMI     ", " ", " FULL     "},
      {kThree, " FULL     ", " ", kOff},
      {kThree, kOff, "\b", " FULL     "},
      {kThree, "          ", " ", " SEMI     "},   // not in the list: as if on the first
      {kThree, " ????     ", "\b", " FULL     "},  // not in the list: Backspace gives the last
      {kThree, " semi     ", " ", " FULL     "},   // found without regard to case
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    const auto run = RunOptionEdit(f, c.options, "", c.value, c.key, true);
    EXPECT_EQ(run.value, c.want) << c.options << " / " << c.value << " / " << int(c.key[0]);
    EXPECT_EQ(run.ending, c.key);
    EXPECT_EQ(f.Text(kRow, kColumn, 10), c.value) << "the value shown on entry";
    EXPECT_EQ(f.program.screen.CursorColumn(), kColumn);
  }
}

TEST(OptionEdit, KeysThatLeaveTheValueUnchanged) {
  for (const ScriptKey& key :
       std::initializer_list<ScriptKey>{k::kEsc, k::kEnter, std::string("Z"), std::string("9"), k::F(1), k::kUp}) {
    ProgramFixture f;
    const auto run = RunOptionEdit(f, kOffOn, "", kOn, key, true);
    EXPECT_EQ(run.value, kOn);
    EXPECT_EQ(run.ending, key);
    EXPECT_EQ(f.test.console.presents(), 0) << "no key read";
  }
}

TEST(OptionEdit, TypedEntries) {
  struct Case {
    const char* name;
    bool strict;
    std::string extra;
    ScriptKey key;
    std::vector<ScriptKey> script;
    std::string want_value;
    ScriptKey want_ending;
  };
  const std::vector<Case> cases = {
      {"lower-case name selects the option", true, "", "o", {"n", k::kEnter}, kOn, k::kEnter},
      {"name with surrounding blanks", true, "", "o", {"f", "f", k::kEnter}, kOff, k::kEnter},
      {"esc restores the old value", true, "", "o", {"f", k::kEsc}, kOn, k::kEsc},
      {"strict: no match restores and waits for the next key", true, "", "f", {"n", k::kEnter, k::kEsc}, kOn, k::kEsc},
      {"strict: after a failed name Space steps", true, "", "f", {k::kEnter, " "}, kOff, " "},
      {"free: typed text becomes the value in upper case",
       false,
       "0123456789",
       "1",
       {"2", "0", k::kEnter},
       "120       ",
       k::kEnter},
      {"free: letters of the extra set", false, "ABC", "a", {"b", k::kEnter}, "AB        ", k::kEnter},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    const auto run = RunOptionEdit(f, kOffOn, c.extra, kOn, c.key, c.strict, c.script);
    EXPECT_EQ(run.value, c.want_value) << c.name;
    EXPECT_EQ(run.ending, c.want_ending) << c.name;
    EXPECT_EQ(f.test.console.KeysLeft(), 0u) << c.name;
    EXPECT_EQ(f.program.screen.CursorColumn(), kColumn) << c.name;
  }
}

TEST(OptionEdit, TypedEntryShowsTheCursorButTheChoiceDoesNot) {
  ProgramFixture f;
  std::string value = kOn;
  f.program.screen.Locate(kRow, kColumn);
  EXPECT_THROW(OptionEdit(UiOf(f.program), kOffOn, "", value, ScriptKey(""), true), KeysExhausted);
  EXPECT_EQ(f.program.screen.Shape(), CursorShape::Hidden);

  ProgramFixture g;
  value = kOn;
  g.program.screen.Locate(kRow, kColumn);
  EXPECT_THROW(OptionEdit(UiOf(g.program), kOffOn, "", value, ScriptKey("o"), true), KeysExhausted);
  EXPECT_EQ(g.Text(kRow, kColumn, 10), "o         ");
  EXPECT_NE(g.program.screen.Shape(), CursorShape::Hidden);
}

TEST(OptionEdit, SingleCharacterLists) {
  struct Case {
    ScriptKey key;
    bool strict;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"b", true, "B"},   // found: the list's own character
      {"x", true, "A"},   // in the extra set but not the list, strict: unchanged
      {"x", false, "X"},  // free: the key in upper case
      {"q", false, "A"},  // in neither: unchanged
      {" ", true, "B"},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    const auto run = RunOptionEdit(f, "ABC", "XYZ", "A", c.key, c.strict);
    EXPECT_EQ(run.value, c.want) << c.key;
    EXPECT_EQ(f.test.console.KeysLeft(), 0u);
  }
}

TEST(OptionEdit, EmptyListKeepsTheValue) {
  ProgramFixture f;
  EXPECT_EQ(RunOptionEdit(f, "", "", "USB", " ", true).value, "USB");
  EXPECT_EQ(RunOptionEdit(f, "", "", "USB", "\b", true).value, "USB");
}

TEST(FindOption, StepsByTheValuesLengthIgnoringCaseAndBlanks) {
  struct Case {
    std::string options, value;
    std::optional<int> want;
  };
  const std::vector<Case> cases = {
      {kOffOn, "on        ", 1}, {kOffOn, " OFF      ", 0}, {kOffOn, "on", {}}, {kOffOn, "OF        ", {}},
      {"J3EUSB", "usb", 1},      {"J3EUSB", "3EU", {}},     {"J3EUSB", "", {}}, {"", "USB", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FindOption(c.options, c.value), c.want) << c.options << "/" << c.value;
}

}  // namespace
}  // namespace zt

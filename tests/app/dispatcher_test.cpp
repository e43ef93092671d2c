#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <random>
#include <vector>

#include "core/program_exit.h"
#include "menus/menus.h"
#include "platform/file_system.h"
#include "radio/image_check.h"
#include "support/program_fixture.h"
#include "platform/console.h"
#include "screens/program_radio.h"

namespace zt {
namespace {

using testing::AttributeRuns;
using testing::ProgramFixture;
using testing::ScreenDump;

constexpr std::uint8_t kTopLeft = 218, kBottomRight = 217;

// The program after start-up: menus loaded, the Common screen's editor next.
struct Walk : ProgramFixture {
  Walk() {
    LoadMenus(program);
    program.menus.path = "61";
  }
  // The main loop, until the key script is used up.
  void Run() { RunUntilKeysUsed(); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Dispatch(program);
  }
  std::string Path() const { return program.menus.path.Text(); }
  std::uint8_t Ch(int row, int column) const { return program.screen.CharAt(row, column); }
};

TEST(Dispatcher, EscOpensTheTopMenuOverTheScreen) {
  Walk f;
  f.Keys({keys::kEsc});
  f.Run();
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_EQ(f.Ch(1, 2), kTopLeft);
  EXPECT_EQ(f.Text(1, 3, 8), "TOP MENU");
  EXPECT_EQ(f.Ch(3, 42), kBottomRight);
  EXPECT_EQ(f.Text(2, 4, 37), std::string(" File  ") + "   " + " Screen " + "  " + " Clone " + "   " + " Print ");
  EXPECT_EQ(AttributeRuns(f.program.screen, 2),
            "1-3:07 4-4:70 5-5:7F 6-10:70 11-14:07 15-15:0F 16-24:07 25-25:0F 26-34:07 35-35:0F 36-80:07");
  EXPECT_EQ(f.Text(25, 1, 10), "NONAME.RMX");
}

TEST(Dispatcher, EscInTheTopMenuGoesBackToTheEditorOfTheSameScreen) {
  Walk f;
  f.program.menus.path = "63";
  f.Keys({keys::kEsc, keys::kEsc});
  f.Run();
  EXPECT_EQ(f.Path(), "63");
  EXPECT_EQ(f.Text(1, 1, 20), " [ ESC ]..Top Menu  ");
  EXPECT_EQ(f.Text(2, 1, 42), std::string(42, ' '));
  EXPECT_EQ(f.Text(3, 1, 42), std::string(42, ' '));
}

TEST(Dispatcher, FileOpensWithNoItemHighlighted) {
  Walk f;
  f.Keys({keys::kEsc, keys::kEnter});
  f.Run();
  EXPECT_EQ(f.Path(), "610010");
  EXPECT_EQ(f.Ch(3, 2), kTopLeft);  // over the bottom edge of the bar
  EXPECT_EQ(f.Ch(8, 2), 192);
  EXPECT_EQ(f.Ch(8, 10), kBottomRight);
  EXPECT_EQ(f.Text(4, 3, 7), " Load  ");
  EXPECT_EQ(f.Text(7, 3, 7), " Quit  ");
  for (int row = 4; row <= 7; ++row) EXPECT_EQ(f.Attr(row, 3), 0x07) << row;
}

TEST(Dispatcher, UpOnLoadRemovesTheHighlightAndEnterThenClosesTheMenu) {
  Walk f;
  f.Keys({keys::kEsc, "F", keys::kDown});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program, 10), 1);
  EXPECT_EQ(f.Attr(4, 3), 0x70);
  EXPECT_EQ(f.Attr(4, 4), 0x7F);
  f.Keys({keys::kUp});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program, 10), 0);
  EXPECT_EQ(f.Attr(4, 3), 0x07);
  f.Keys({keys::kEnter});
  f.Run();
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_NE(f.Text(4, 3, 7), " Load  ");
}

TEST(Dispatcher, RightInTheFilePullDownOpensTheScreenPullDown) {
  Walk f;
  f.Keys({keys::kEsc, "F", keys::kRight});
  f.Run();
  EXPECT_EQ(f.Path(), "610020");
  EXPECT_EQ(CurrentItem(f.program, 0), 2);
  EXPECT_EQ(f.Attr(2, 14), 0x70);  // Screen highlighted in the bar
  EXPECT_EQ(f.Ch(3, 12), kTopLeft);
  EXPECT_EQ(f.Ch(10, 25), kBottomRight);
  EXPECT_EQ(f.Text(4, 13, 12), " Common     ");
  EXPECT_EQ(f.Attr(4, 13), 0x70);         // the Screen menu starts on item 1
  EXPECT_NE(f.Text(4, 3, 7), " Load  ");  // the File pull-down is gone
}

TEST(Dispatcher, LeftMovesAlongTheBarWithWrapAround) {
  Walk f;
  f.Keys({keys::kEsc, keys::kLeft});
  f.Run();
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_EQ(CurrentItem(f.program, 0), 4);
  EXPECT_EQ(f.Attr(2, 34), 0x70);
  EXPECT_EQ(f.Attr(2, 4), 0x07);
  f.Keys({keys::kRight});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program, 0), 1);
  // Left in the File pull-down: closes it, moves the bar to Print and opens that.
  f.Keys({keys::kDown, keys::kLeft});
  f.Run();
  EXPECT_EQ(f.Path(), "610040");
  EXPECT_EQ(CurrentItem(f.program, 0), 4);
  EXPECT_EQ(f.Text(4, 32, 9), " Current ");
}

TEST(Dispatcher, HotKeysInEitherCase) {
  const struct {
    std::string key;
    const char* path;
  } cases[] = {{"f", "610010"}, {"F", "610010"}, {"s", "610020"}, {"c", "610030"}, {"P", "610040"}, {"x", "6100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Walk f;
    f.Keys({keys::kEsc, c.key});
    f.Run();
    EXPECT_EQ(f.Path(), c.path);
  }
}

TEST(Dispatcher, ControlLettersMoveLikeTheArrows) {
  using keys::Ctrl;
  const struct {
    std::string key;
    const char* path;
    int top_item, file_item;
  } cases[] = {
      {Ctrl('X'), "610010", 1, 1}, {Ctrl('N'), "610010", 1, 1}, {Ctrl('E'), "610010", 1, 0},
      {Ctrl('P'), "610010", 1, 0}, {Ctrl('D'), "610020", 2, 0}, {Ctrl('F'), "610020", 2, 0},
      {Ctrl('S'), "610040", 4, 0}, {Ctrl('B'), "610040", 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key[0]));
    Walk f;
    f.Keys({keys::kEsc, keys::kDown, c.key});
    f.Run();
    EXPECT_EQ(f.Path(), c.path);
    EXPECT_EQ(CurrentItem(f.program, 0), c.top_item);
    EXPECT_EQ(CurrentItem(f.program, 10), c.file_item);
  }
}

TEST(Dispatcher, ScreenMenuReplacesThePathWithTheChosenScreen) {
  Walk f;
  f.Keys({keys::kEsc, "S", "U"});
  f.Run();
  EXPECT_EQ(f.Path(), "62");
  EXPECT_EQ(CurrentItem(f.program, 20), 2);
  EXPECT_EQ(f.Text(2, 1, 42), std::string(42, ' '));  // the menus are gone
  EXPECT_EQ(f.Text(4, 2, 10), "\xC9[User ch]");       // the new screen in their place
  EXPECT_EQ(f.Text(10, 2, 7), "\xBA   2 \xBA");
  f.Keys({keys::kEsc, "S", keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program, 20), 6);  // Down on Info. stays there
  f.Keys({keys::kDown, "n"});
  f.Run();
  EXPECT_EQ(f.Path(), "66");
}

TEST(Dispatcher, PortMenuSetsTheComPortAfterEveryStep) {
  Walk f;
  f.Keys({keys::kEsc, "C", "R"});
  f.Run();
  EXPECT_EQ(f.Path(), "61003033");
  EXPECT_EQ(f.Ch(5, 33), kTopLeft);
  EXPECT_EQ(f.Ch(8, 43), kBottomRight);
  EXPECT_EQ(f.Text(6, 34, 9), " Port #1 ");
  EXPECT_EQ(f.Text(7, 34, 9), " Port #2 ");
  EXPECT_EQ(f.Attr(6, 34), 0x70);
  EXPECT_EQ(f.Attr(6, 41), 0x7F);
  f.Keys({keys::kDown});
  f.Run();
  EXPECT_EQ(f.program.settings.com_port, 2);
  EXPECT_EQ(f.Attr(7, 34), 0x70);
  f.Keys({keys::kEsc});
  f.Run();
  EXPECT_EQ(f.Path(), "610030");
  EXPECT_EQ(f.program.settings.com_port, 2);
  EXPECT_NE(f.Text(7, 34, 9), " Port #2 ");
  f.Keys({"R"});
  f.Run();
  EXPECT_EQ(f.Path(), "61003033");
  EXPECT_EQ(f.Attr(7, 34), 0x70);  // reopens on the port in use
  f.Keys({keys::kUp, keys::kEnter});
  f.Run();
  EXPECT_EQ(f.program.settings.com_port, 1);
  EXPECT_EQ(f.Path(), "610030");
  f.Keys({"r", "2"});
  f.Run();
  EXPECT_EQ(f.program.settings.com_port, 2);
  EXPECT_EQ(f.Path(), "610030");
}

TEST(Dispatcher, PrintCurrentLeavesThePrintMenuOpen) {
  Walk f;
  f.Keys({keys::kEsc, "P", "C"});
  f.Run();
  EXPECT_EQ(f.Path(), "610040");
  EXPECT_EQ(CurrentItem(f.program, 40), 1);
  EXPECT_EQ(f.Text(4, 32, 9), " Current ");
}

// Actions come back to the form editor of the screen under the menus. The count of main-loop
// steps is fixed, so the spare Esc may or may not be taken by the action itself.
TEST(Dispatcher, ActionsReturnToTheScreenUnderTheMenus) {
  const struct {
    const char* name;
    std::string menu, item;
  } cases[] = {
      {"Load", "F", "L"}, {"Save", "F", "S"}, {"Dos", "F", "D"}, {"PC -> TR", "C", "P"}, {"PC <- TR", "C", "T"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Walk f;
    f.program.menus.path = "64";
    f.Keys({keys::kEsc, c.menu, c.item, keys::kEsc});
    f.Steps(4);  // editor, TOP MENU, pull-down, action
    EXPECT_EQ(f.Path(), "64");
    EXPECT_EQ(f.Text(2, 1, 42), std::string(42, ' '));
    EXPECT_EQ(f.program.menus.action_queue, "");
  }
}

TEST(Dispatcher, SendingAnIllegalImageIsRefusedWithTheChecksError) {
  Walk f;  // the zero-filled memory has no legal frequency ranges
  f.Keys({keys::kEsc, "C", "P"});
  f.Steps(4);  // editor, TOP MENU, Clone, PC -> TR
  EXPECT_EQ(f.Path(), "61");
  EXPECT_TRUE(f.test.serial.opened.empty());
  f.Run();
  EXPECT_EQ(f.Text(25, 1, 36), "ERROR: Illegal data in [Freq. range]");
  EXPECT_EQ(f.Attr(25, 1), 0xF0);
}

TEST(Dispatcher, TheKeyThatClearsAShownErrorIsAlsoActedOn) {
  Walk f;
  f.program.menus.path = "6100";
  SetErrorStatus(f.program.errors, 53);
  f.Keys({"F"});
  f.Steps(1);
  EXPECT_EQ(f.program.errors.message_pending, 0);
  EXPECT_EQ(f.Path(), "610010");
}

TEST(Dispatcher, AnUnknownCodeFallsBackToAScreen) {
  const struct {
    const char* path;
    const char* after;
  } cases[] = {{"68", "61"}, {"", "61"}, {"6599", "65"}, {"6a", "61"}, {"1099", "61"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Walk f;
    f.program.menus.path = c.path;
    f.Steps(1);
    EXPECT_EQ(f.Path(), c.after);
  }
}

// Which steps rebuild the sheet of the screen underneath: a marker put into the built sheet
// survives on the screen only while the sheet is shown as it is.
TEST(Dispatcher, TheSheetIsRebuiltOnlyWhenANewScreenOpensOrNewDataMayHaveArrived) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
    bool rebuilt;
  } cases[] = {
      {"TOP MENU opened and closed", {keys::kEsc, keys::kEsc}, false},
      {"the screen already shown", {keys::kEsc, "S", "C"}, false},
      {"another screen and back", {keys::kEsc, "S", "U", keys::kEsc, "S", "C"}, true},
      {"Load cancelled", {keys::kEsc, "F", "L", keys::kEsc}, true},
      {"Save cancelled", {keys::kEsc, "F", "S", keys::kEsc}, false},
      {"Dos", {keys::kEsc, "F", "D"}, false},
      {"PC -> TR refused", {keys::kEsc, "C", "P"}, false},
      {"PC <- TR", {keys::kEsc, "C", "T"}, true},
      {"Print Current", {keys::kEsc, "P", "C", keys::kEsc, keys::kEsc}, false},
      {"port chosen", {keys::kEsc, "C", "R", "2", keys::kEsc, keys::kEsc}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Walk f;
    CheckImage(RadioOf(f.program));  // later checks then find nothing to repair
    BuildSheet(f.program, 61);
    std::string& title = f.program.screens.sheet[0];
    ASSERT_GE(title.size(), 20u);
    title.replace(12, 6, "MARKER");
    for (const std::string& key : c.keys) f.test.console.Type(key);
    f.Run();
    ASSERT_EQ(f.Path(), "61");
    EXPECT_EQ(ScreenDump(f.program.screen).find("MARKER") == std::string::npos, c.rebuilt)
        << ScreenDump(f.program.screen);
  }
}

struct QuitFixture : Walk {
  QuitFixture() {
    CurrentDirectory(original);
    start = std::filesystem::temp_directory_path() / ("zt5307-quit-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(start / "elsewhere");
    program.settings.start_directory = start.string();
    ChangeDirectory((start / "elsewhere").string());
  }
  ~QuitFixture() {
    ChangeDirectory(original);
    std::filesystem::remove_all(start);
  }
  std::string original;
  std::filesystem::path start;
};

TEST(Quit, FileQuitAndCtrlCEndTheProgramInTheStartDirectory) {
  for (const std::vector<std::string>& script :
       {std::vector<std::string>{keys::kEsc, "F", "Q"}, std::vector<std::string>{keys::kEsc, "c", keys::Ctrl('C')},
        std::vector<std::string>{keys::kEsc, "F", keys::kDown, keys::Ctrl('C')}}) {
    QuitFixture f;
    for (const std::string& key : script) f.test.console.Type(key);
    f.program.screen.PrintAt(12, 12, "something");
    EXPECT_THROW(f.Run(), ProgramExit);
    std::string now;
    CurrentDirectory(now);
    EXPECT_EQ(std::filesystem::path(now), std::filesystem::canonical(f.start));
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(f.Row(row), std::string(80, ' ')) << row;
  }
}

}  // namespace
}  // namespace zt

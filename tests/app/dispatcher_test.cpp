#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <random>
#include <vector>

#include "app/layer_contexts.h"
#include "core/program_exit.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "radio/image_check.h"
#include "support/program_fixture.h"

namespace zt {
namespace {

using testing::ProgramFixture;
using testing::Rows;
using testing::ScreenDump;

// The program after start-up: menus loaded, the Common screen's editor next.
struct Walk : ProgramFixture {
  Walk() {
    LoadMenus(program.menus);
    program.menus.path = "61";
  }
  // The main loop, until the key script is used up.
  void Run() { RunUntilKeysUsed(); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Dispatch(program);
  }
  std::string Path() const { return program.menus.path.Text(); }
};

TEST(Dispatcher, EscOpensTheTopMenuOverTheScreen) {
  Walk f;
  f.Keys({keys::kEsc});
  f.Run();
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_TRUE(f.Shows(Rows(1, 4), R"(
 ┌TOP MENU───────────────────────────────┐
 │ {70: }{7F:F}{70:ile  }    {0F:S}creen    {0F:C}lone     {0F:P}rint  │
 └───────────────────────────────────────┘
 ╔[Common]═════════╤════════════╗╔═════════════════╤════════════╗
)"));
  EXPECT_TRUE(f.Shows(Rows(25, 25).Columns(1, 10), "NONAME.RMX"));
}

TEST(Dispatcher, EscInTheTopMenuGoesBackToTheEditorOfTheSameScreen) {
  Walk f;
  f.program.menus.path = "63";
  f.Keys({keys::kEsc, keys::kEsc});
  f.Run();
  EXPECT_EQ(f.Path(), "63");
  EXPECT_TRUE(f.Shows(Rows(1, 4), R"(
 [ ESC ]..Top Menu


 ╔[ITUsimp ch]════╤═════╤═════════╗
)"));
}

TEST(Dispatcher, FileOpensWithNoItemHighlighted) {
  Walk f;
  f.Keys({keys::kEsc, keys::kEnter});
  f.Run();
  EXPECT_EQ(f.Path(), "610010");
  // Over the bottom edge of the bar.
  EXPECT_TRUE(f.Shows(Rows(3, 9).Columns(2, 11), R"(
┌────────┐
│ {0F:L}oad   │
│ {0F:S}ave   │
│ {0F:C}ompare│
│ {0F:D}os    │
│ {0F:Q}uit   │
└────────┘
)"));
}

TEST(Dispatcher, UpOnLoadRemovesTheHighlightAndEnterThenClosesTheMenu) {
  Walk f;
  f.Keys({keys::kEsc, "F", keys::kDown});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program.menus, 10), 1);
  EXPECT_TRUE(f.Shows(Rows(4, 4).Columns(1, 11), R"(
 │{70: }{7F:L}{70:oad   }│
)"));
  f.Keys({keys::kUp});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program.menus, 10), 0);
  EXPECT_TRUE(f.Shows(Rows(4, 4).Columns(1, 11), R"(
 │ {0F:L}oad   │
)"));
  f.Keys({keys::kEnter});
  f.Run();
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_TRUE(f.Shows(Rows(3, 5).Columns(1, 43), R"(
 └───────────────────────────────────────┘
 ╔[Common]═════════╤════════════╗╔═════════
 ║ ITEM            │            ║║ ITEM
)"));
}

TEST(Dispatcher, RightInTheFilePullDownOpensTheScreenPullDown) {
  Walk f;
  f.Keys({keys::kEsc, "F", keys::kRight});
  f.Run();
  EXPECT_EQ(f.Path(), "610020");
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 2);
  // Screen highlighted in the bar, its menu open on its first item, the File pull-down gone.
  EXPECT_TRUE(f.Shows(Rows(1, 10).Columns(1, 25), R"(
 ┌TOP MENU───────────────
 │  {0F:F}ile     {70: }{7F:S}{70:creen }   {0F:C}
 └─────────┌────────────┐
 ╔[Common]═│{70: }{7F:C}{70:ommon     }│
 ║ ITEM    │ {0F:U}ser    ch │
 ╠═════════│ {0F:I}TUsimp ch │
 ║ Tx meter│ {0F:F}req. range│
 ║ Tx power│ {0F:M}ode       │
 ║ Mode sel│ I{0F:n}fo.      │
 ║ Max user└────────────┘
)"));
}

TEST(Dispatcher, LeftMovesAlongTheBarWithWrapAround) {
  Walk f;
  f.Keys({keys::kEsc, keys::kLeft});
  f.Run();
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 4);
  EXPECT_TRUE(f.Shows(Rows(2, 2), R"(
 │  {0F:F}ile      {0F:S}creen    {0F:C}lone    {70: }{7F:P}{70:rint } │
)"));
  f.Keys({keys::kRight});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 1);
  // Left in the File pull-down: closes it, moves the bar to Print and opens that.
  f.Keys({keys::kDown, keys::kLeft});
  f.Run();
  EXPECT_EQ(f.Path(), "610040");
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 4);
  EXPECT_TRUE(f.Shows(Rows(1, 5).Columns(1, 43), R"(
 ┌TOP MENU───────────────────────────────┐
 │  {0F:F}ile      {0F:S}creen    {0F:C}lone    {70: }{7F:P}{70:rint } │
 └────────────────────────────┌─────────┐┘
 ╔[Common]═════════╤══════════│ {0F:C}urrent │══
 ║ ITEM            │          └─────────┘
)"));
}

TEST(Dispatcher, HotKeysInEitherCase) {
  const struct {
    ScriptKey key;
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
    ScriptKey key;
    const char* path;
    int top_item, file_item;
  } cases[] = {
      {Ctrl('X'), "610010", 1, 1}, {Ctrl('N'), "610010", 1, 1}, {Ctrl('E'), "610010", 1, 0},
      {Ctrl('P'), "610010", 1, 0}, {Ctrl('D'), "610020", 2, 0}, {Ctrl('F'), "610020", 2, 0},
      {Ctrl('S'), "610040", 4, 0}, {Ctrl('B'), "610040", 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(KeyName(c.key));
    Walk f;
    f.Keys({keys::kEsc, keys::kDown, c.key});
    f.Run();
    EXPECT_EQ(f.Path(), c.path);
    EXPECT_EQ(CurrentItem(f.program.menus, 0), c.top_item);
    EXPECT_EQ(CurrentItem(f.program.menus, 10), c.file_item);
  }
}

TEST(Dispatcher, ScreenMenuReplacesThePathWithTheChosenScreen) {
  Walk f;
  f.Keys({keys::kEsc, "S", "U"});
  f.Run();
  EXPECT_EQ(f.Path(), "62");
  EXPECT_EQ(CurrentItem(f.program.menus, 20), 2);
  // The menus are gone, the new screen in their place.
  EXPECT_TRUE(f.Shows(Rows(1, 5), R"(
 [ ESC ]..Top Menu  [ F2 ]..Channel


 ╔[User ch]══════╤═════════╤═════╤═════════╗
 ║ CH  ║ Rx FREQ.│ Tx FREQ.│ MODE│ COMMENT ║
)"));
  f.Keys({keys::kEsc, "S", keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown});
  f.Run();
  EXPECT_EQ(CurrentItem(f.program.menus, 20), 6);  // Down on Info. stays there
  f.Keys({keys::kDown, "n"});
  f.Run();
  EXPECT_EQ(f.Path(), "66");
}

TEST(Dispatcher, PortMenuSetsTheComPortAfterEveryStep) {
  Walk f;
  f.Keys({keys::kEsc, "C", "R"});
  f.Run();
  EXPECT_EQ(f.Path(), "61003033");
  EXPECT_TRUE(f.Shows(Rows(3, 8).Columns(21, 43), R"(
┌───────────┐────────┘
│ {0F:P}C -> TR  │╔═════════
│ PC <- {0F:T}R  ┌─────────┐
│{70: }{7F:R}{70:S-232C   }│{70: Port #}{7F:1}{70: }│
│ Co{0F:m}pare   │ Port #{0F:2} │
└───────────└─────────┘
)"));
  f.Keys({keys::kDown});
  f.Run();
  EXPECT_EQ(f.program.settings.com_port, 2);
  EXPECT_TRUE(f.Shows(Rows(3, 8).Columns(21, 43), R"(
┌───────────┐────────┘
│ {0F:P}C -> TR  │╔═════════
│ PC <- {0F:T}R  ┌─────────┐
│{70: }{7F:R}{70:S-232C   }│ Port #{0F:1} │
│ Co{0F:m}pare   │{70: Port #}{7F:2}{70: }│
└───────────└─────────┘
)"));
  f.Keys({keys::kEsc});
  f.Run();
  EXPECT_EQ(f.Path(), "610030");
  EXPECT_EQ(f.program.settings.com_port, 2);
  EXPECT_TRUE(f.Shows(Rows(3, 8).Columns(21, 43), R"(
┌───────────┐────────┘
│ {0F:P}C -> TR  │╔═════════
│ PC <- {0F:T}R  │║ ITEM
│{70: }{7F:R}{70:S-232C   }│╠═════════
│ Co{0F:m}pare   │║ Indicati
└───────────┘║ Narrow f
)"));
  f.Keys({"R"});
  f.Run();
  EXPECT_EQ(f.Path(), "61003033");
  // Reopens on the port in use.
  EXPECT_TRUE(f.Shows(Rows(3, 8).Columns(21, 43), R"(
┌───────────┐────────┘
│ {0F:P}C -> TR  │╔═════════
│ PC <- {0F:T}R  ┌─────────┐
│{70: }{7F:R}{70:S-232C   }│ Port #{0F:1} │
│ Co{0F:m}pare   │{70: Port #}{7F:2}{70: }│
└───────────└─────────┘
)"));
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
  EXPECT_EQ(CurrentItem(f.program.menus, 40), 1);
  EXPECT_TRUE(f.Shows(Rows(1, 5).Columns(1, 43), R"(
 ┌TOP MENU───────────────────────────────┐
 │  {0F:F}ile      {0F:S}creen    {0F:C}lone    {70: }{7F:P}{70:rint } │
 └────────────────────────────┌─────────┐┘
 ╔[Common]═════════╤══════════│{70: }{7F:C}{70:urrent }│══
 ║ ITEM            │          └─────────┘
)"));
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
    EXPECT_TRUE(f.Shows(Rows(2, 4).Columns(1, 43), R"(


 ╔[Freq. range]════════╤═══════════╗╔══════
)"));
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
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: Illegal data in [Freq. range]}                     ZT-5307(FOR TV-H385VS)
)"));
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
    std::vector<ScriptKey> keys;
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
    BuildSheet(ScreensOf(f.program), 61);
    std::string& title = f.program.screens.sheet[0];
    ASSERT_GE(title.size(), 20u);
    title.replace(12, 6, "MARKER");
    for (const ScriptKey& key : c.keys) f.test.console.Type(key);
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
  for (const std::vector<ScriptKey>& script :
       {std::vector<ScriptKey>{keys::kEsc, "F", "Q"}, std::vector<ScriptKey>{keys::kEsc, "c", keys::Ctrl('C')},
        std::vector<ScriptKey>{keys::kEsc, "F", keys::kDown, keys::Ctrl('C')}}) {
    QuitFixture f;
    for (const ScriptKey& key : script) f.test.console.Type(key);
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

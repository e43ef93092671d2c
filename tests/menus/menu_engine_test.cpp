#include "menus/menu_engine.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/program_exit.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "support/program_fixture.h"
#include "widgets/get_key.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;  // the menus need no screens

struct Engine : ProgramFixture {
  Engine() {
    LoadMenus(program.menus);
    program.menus.path = "6100";
  }
  Menu& M(int code) { return *FindMenu(program.menus, code); }
  MenuPath& Path() { return program.menus.path; }
};

TEST(MenuKeyToken, TranslatesEveryKeyOfTheTable) {
  using namespace keys;
  const struct {
    ScriptKey key;
    std::string token;
  } cases[] = {
      {kUp, "^U"},
      {Ctrl('E'), "^U"},
      {Ctrl('P'), "^U"},
      {kDown, "^D"},
      {Ctrl('X'), "^D"},
      {Ctrl('N'), "^D"},
      {kRight, "^R"},
      {Ctrl('D'), "^R"},
      {Ctrl('F'), "^R"},
      {kLeft, "^L"},
      {Ctrl('S'), "^L"},
      {Ctrl('B'), "^L"},
      {kEsc, "^Q"},
      {kEnter, "^E"},
      {F(1), "^H"},
      {F(2), ""},
      {kHome, ""},
      {kDel, ""},
      {std::string(1, '\0'), ""},
      {"f", "F"},
      {"F", "F"},
      {"2", "2"},
      {"p", "P"},
      {":", ":"},
      // A modifier nobody binds leaves the key as it was; Ctrl-Left is a key of its own.
      {Key::Named(KeyCode::kUp, kShift), "^U"},
      {Key::Named(KeyCode::kF1, kShift), "^H"},
      {kCtrlLeft, ""},
      {kResize, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuKeyToken(c.key), c.token) << KeyName(c.key);
}

TEST(SplitToken, CutsUpToAndIncludingTheSeparator) {
  std::string text = "r:^R:^E:";
  EXPECT_EQ(SplitToken(text, ':'), "r:");
  EXPECT_EQ(text, "^R:^E:");
  std::string none = "abc";
  EXPECT_EQ(SplitToken(none, ':'), "");
  EXPECT_EQ(none, "abc");
  std::string last = ":";
  EXPECT_EQ(SplitToken(last, ':'), ":");
  EXPECT_EQ(last, "");
}

TEST(LookupBinding, FindsWholeKeyTokensAndSubstitutesTheCurrentItem) {
  Engine f;
  Menu& top = f.M(0);
  EXPECT_EQ(LookupBinding("S:", top), "m02:^E:");
  // "E:" only occurs inside other bindings ("F:m01:^E"), never at the start of one.
  EXPECT_EQ(LookupBinding("E:", top), "");
  EXPECT_EQ(LookupBinding("X:", top), "");
  EXPECT_EQ(LookupBinding("^Q:", top), "r:");
  top.header.current_item = 1;
  EXPECT_EQ(LookupBinding("^E:", top), "G01:");
  EXPECT_EQ(LookupBinding("^H:", top), "H01:");
  top.header.current_item = 0;
  EXPECT_EQ(LookupBinding("^D:", top), "G00:");
  top.header.current_item = 12;
  EXPECT_EQ(LookupBinding("^D:", top), "G12:");
  EXPECT_EQ(LookupBinding("^R:", f.M(10)), "r:^R:^E:");
}

TEST(DoAction, MovesItemsAndChangesThePath) {
  const struct {
    const char* token;
    int current_before;
    const char* path_before;
    int current_after;
    const char* path_after;
  } cases[] = {
      {"n0401:", 3, "6100", 4, "6100"},
      {"n0401:", 4, "6100", 1, "6100"},
      {"b0104:", 2, "6100", 1, "6100"},
      {"b0104:", 1, "6100", 4, "6100"},
      {"b0000:", 1, "610010", 0, "610010"},
      {"b0000:", 0, "610010", 0, "610010"},
      {"n0404:", 4, "610010", 4, "610010"},
      {"n0404:", 0, "610010", 1, "610010"},
      {"m06:", 2, "610020", 6, "610020"},
      {"c20:", 2, "6100", 2, "610020"},
      {"j64:", 4, "610020", 4, "64"},
      {"r:", 1, "610020", 1, "6100"},
      {"r:", 1, "61", 1, "68"},
      {"c:", 1, "6100", 1, "6100"},
      {"x12:", 3, "6100", 3, "6100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    Engine f;
    Menu& menu = f.M(0);
    menu.header.current_item = c.current_before;
    f.Path() = c.path_before;
    DoAction(UiOf(f.program), f.program.menus, f.program.platform.serial, c.token, menu);
    EXPECT_EQ(menu.header.current_item, c.current_after);
    EXPECT_EQ(f.Path(), c.path_after);
  }
}

TEST(RunMenu, RightInTheFilePullDownOpensTheScreenPullDown) {
  Engine f;
  f.Path() = "610010";
  f.test.console.Type(keys::kRight);
  const std::string& queue = f.program.menus.action_queue;
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 10));
  EXPECT_EQ(queue, "r:^R:^E:");
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 10));
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_EQ(queue, "^R:^E:");
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));
  EXPECT_EQ(queue, "n0401:^E:");
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 2);
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));  // ^E -> Gp
  EXPECT_EQ(queue, "G02:");
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));  // G02 -> c20
  EXPECT_TRUE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));
  EXPECT_EQ(f.Path(), "610020");
  EXPECT_EQ(queue, "");
  EXPECT_EQ(f.test.console.KeysLeft(), 0u);
}

TEST(RunMenu, KeysWithoutBindingOrTokenEndTheStepAtOnce) {
  for (const ScriptKey& key :
       std::initializer_list<ScriptKey>{std::string("X"), keys::F(5), std::string(1, '\0'), std::string(":")}) {
    Engine f;
    f.test.console.Type(key);
    EXPECT_TRUE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));
    EXPECT_EQ(f.Path(), "6100");
    EXPECT_EQ(CurrentItem(f.program.menus, 0), 1);
  }
}

TEST(RunMenu, PendingWorkIsDoneWithoutReadingAKey) {
  Engine f;
  f.program.menus.action_queue = "n0401:";
  EXPECT_TRUE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial,
                      0));  // the script is empty: a key wait would throw
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 2);
}

TEST(GetKey, KeysAlreadyWaitingArriveInOrderAndTheFirstClearsAShownError) {
  Engine f;
  f.test.console.TypeAhead("A");
  f.test.console.TypeAhead("B");
  f.test.console.Type("C");
  SetErrorStatus(f.program.errors, 53);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(testing::Rows(25, 25), R"(
{F0:ERROR: File not found}                                    ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(GetKey(UiOf(f.program)), "A");
  EXPECT_TRUE(f.Shows(testing::Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(f.program.errors.message_pending, 0);
  EXPECT_EQ(GetKey(UiOf(f.program)), "B");
  EXPECT_EQ(GetKey(UiOf(f.program)), "C");
}

// Pasted text is no choice of menu items: Esc, then a paste of "fq", must not quit through
// File > Quit; the next typed key is the one the menu acts on.
TEST(RunMenu, APasteIntoAMenuIsDroppedWhole) {
  Engine f;
  f.test.console.TypePaste("fq");
  f.test.console.Type(keys::kRight);
  EXPECT_FALSE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));  // Right -> n0401
  EXPECT_TRUE(RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, 0));
  EXPECT_EQ(f.Path(), "6100");
  EXPECT_EQ(CurrentItem(f.program.menus, 0), 2);
  EXPECT_EQ(f.test.console.KeysLeft(), 0u);
}

TEST(GetKey, PastedKeysReachItAndSayTheyWerePasted) {
  Engine f;
  f.test.console.TypePaste("a\nb");
  f.test.console.Type("c");
  for (const auto& [key, pasted] : {std::pair{"a", true}, {"\r", true}, {"b", true}, {"c", false}}) {
    EXPECT_EQ(GetKey(UiOf(f.program)), key);
    EXPECT_EQ(f.test.console.LastKeyPasted(), pasted) << key;
  }
}

// The main loop carries the request out (the quit tests of the dispatcher show how).
TEST(GetKey, CtrlCAsksTheMainLoopToQuit) {
  Engine f;
  f.test.console.Type(keys::Ctrl('C'));
  EXPECT_THROW(GetKey(UiOf(f.program)), QuitRequest);
}

}  // namespace
}  // namespace zt

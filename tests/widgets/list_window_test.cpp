// The list window: framed and titled over the screen, scrolled by the arrows, the page keys,
// Home and End, closed by Esc or Enter with the screen as it was.
#include "widgets/list_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "support/program_fixture.h"
#include "support/test_keys.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(ListWindow, KeysScrollOrCloseAndOthersDoNothing) {
  using enum ListAction;
  const std::pair<Key, std::optional<ListAction>> cases[] = {
      {keys::kUp, kLineUp},
      {keys::kDown, kLineDown},
      {keys::kPgUp, kPageUp},
      {keys::kPgDn, kPageDown},
      {keys::kHome, kFirst},
      {keys::kEnd, kLast},
      {keys::kEsc, kClose},
      {keys::kEnter, kClose},
      {keys::kCtrlHome, kFirst},
      {keys::kCtrlEnd, kLast},
      {Key::Named(KeyCode::kPgDn, kShift), kPageDown},  // a modifier nobody binds: the plain key
      {keys::kLeft, std::nullopt},
      {keys::kSpace, std::nullopt},
      {Key::Character('q'), std::nullopt},
      {keys::F(1), std::nullopt},
  };
  for (const auto& [key, action] : cases) EXPECT_EQ(ListWindowBindings().Find(key), action) << KeyName(key);
}

TEST(ListWindow, ScrollingStopsAtTheEnds) {
  using enum ListAction;
  const struct {
    ListAction action;
    int first, count, height, top;
  } cases[] = {
      {kLineDown, 0, 40, 18, 1},  {kLineDown, 22, 40, 18, 22}, {kLineUp, 0, 40, 18, 0},  {kLineUp, 5, 40, 18, 4},
      {kPageDown, 0, 40, 18, 18}, {kPageDown, 18, 40, 18, 22}, {kPageUp, 20, 40, 18, 2}, {kPageUp, 10, 40, 18, 0},
      {kLast, 0, 40, 18, 22},     {kFirst, 22, 40, 18, 0},     {kLast, 0, 3, 18, 0},     {kLineDown, 0, 3, 18, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrolledTop(c.action, c.first, c.count, c.height), c.top)
        << "from " << c.first << " of " << c.count << " by " << static_cast<int>(c.action);
  }
}

TEST(ListWindow, ShowsTheTitleInTheFrameAndThePartOfTheListItHasScrolledTo) {
  const struct {
    std::vector<Key> keys;
    std::string first_shown;
    std::string last_shown;
    std::string place;  // in the bottom edge
  } cases[] = {
      {{}, "line 1", "line 18", " 1-18/40 "},
      {{keys::kPgDn}, "line 19", "line 36", " 19-36/40 "},
      {{keys::kEnd}, "line 23", "line 40", " 23-40/40 "},
      {{keys::kEnd, keys::kUp, keys::kUp}, "line 21", "line 38", " 21-38/40 "},
      {{keys::kPgDn, keys::kHome}, "line 1", "line 18", " 1-18/40 "},
  };
  for (const auto& c : cases) {
    ProgramFixture f;
    for (const Key& key : c.keys) f.test.console.Type(key);
    EXPECT_THROW(ShowListWindow(UiOf(f.program), "Memory | SHIP.RMX", Numbered(40)), KeysExhausted);
    // 40 lines on 80 x 25: 18 of them, an empty line and the keys, framed from row 2 to 23.
    EXPECT_EQ(f.Text(2, 5, 19), " Memory | SHIP.RMX ");
    EXPECT_EQ(f.Text(3, 5, 8), (c.first_shown + "  ").substr(0, 8));
    EXPECT_EQ(f.Text(20, 5, 8), (c.last_shown + "  ").substr(0, 8));
    EXPECT_EQ(f.Text(21, 5, 8), std::string(8, ' '));
    EXPECT_EQ(f.Text(22, 5, 7), "Up Down");
    EXPECT_NE(f.program.screen.RowText(23).find(c.place), std::string::npos) << f.program.screen.RowText(23);
    EXPECT_EQ(f.program.screen.RowText(25), std::string(80, ' '));  // the message line stays free
  }
}

TEST(ListWindow, EscOrEnterClosesItAndPutsBackEveryCellTheCursorAndTheColours) {
  for (const Key& closing : {keys::kEsc, keys::kEnter}) {
    ProgramFixture f;
    TextScreen& screen = f.program.screen;
    for (int row = 1; row <= 25; ++row) screen.PrintAt(row, 1, std::string(80, static_cast<char>('a' + row % 26)));
    screen.SetColours(14, 1);
    screen.Locate(7, 9);
    screen.SetCursorShape(CursorShape::Block);
    const TextScreen before = screen;
    f.Keys({keys::kDown, "q", keys::kPgDn, closing});
    ShowListWindow(UiOf(f.program), "Memory | Radio", Numbered(3));
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.RowText(row), before.RowText(row)) << row;
    EXPECT_EQ(screen.AttrAt(10, 10), before.AttrAt(10, 10));
    EXPECT_EQ(screen.Foreground(), 14);
    EXPECT_EQ(screen.Background(), 1);
    EXPECT_EQ(screen.CursorRow(), 7);
    EXPECT_EQ(screen.CursorColumn(), 9);
    EXPECT_EQ(screen.Shape(), CursorShape::Block);
  }
}

}  // namespace
}  // namespace zt

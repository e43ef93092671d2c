#include "menus/menu_loader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_codes.h"
#include "data/menu_tables.h"
#include "menus/menu_engine.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "support/program_fixture.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;  // the menus need no screens

struct LoadedMenus : ProgramFixture {
  LoadedMenus() { LoadMenus(program.menus); }
  const Menu& M(int code) const { return *FindMenu(program.menus, code); }
};

struct HeaderCase {
  int code, row, column;
  const char* title;
  int items, width, height, current;
};

TEST(MenuTables, HeadersAndCurrentItemsAfterStartUp) {
  LoadedMenus f;
  const HeaderCase cases[] = {
      {0, 1, 2, "TOP MENU", 4, 40, 2, 1}, {10, 3, 2, "", 5, 9, 6, 0},   {20, 3, 12, "", 6, 13, 7, 1},
      {30, 3, 21, "", 4, 12, 5, 0},       {40, 3, 31, "", 1, 10, 2, 0}, {33, 5, 33, "", 2, 10, 3, 1},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.code);
    const Menu& m = f.M(c.code);
    EXPECT_EQ(m.header.menu_row, c.row);
    EXPECT_EQ(m.header.menu_column, c.column);
    EXPECT_EQ(m.header.menu_title, c.title);
    EXPECT_EQ(m.header.item_count, c.items);
    EXPECT_EQ(static_cast<int>(m.items.size()), c.items);
    EXPECT_EQ(m.header.menu_width, c.width);
    EXPECT_EQ(m.header.menu_height, c.height);
    EXPECT_EQ(m.header.current_item, c.current);
    EXPECT_EQ(CurrentItem(f.program.menus, c.code), c.current);
  }
}

struct ItemCase {
  int code, item;
  const char* label;
  const char* hot_key;
  int offset, width, row, column;
};

TEST(MenuTables, ItemRows) {
  LoadedMenus f;
  const ItemCase cases[] = {
      {0, 1, " File   ", "F", 1, 7, 1, 2},       {0, 2, " Screen ", "S", 1, 8, 1, 12},
      {0, 4, " Print  ", "P", 1, 7, 1, 32},      {10, 1, " Load  ", "L", 1, 8, 1, 1},
      {10, 3, " Compare", "C", 1, 8, 3, 1},      {10, 5, " Quit  ", "Q", 1, 8, 5, 1},
      {20, 2, " User    ch ", "U", 1, 12, 2, 1}, {20, 4, " Freq. range", "F", 1, 12, 4, 1},
      {20, 6, " Info.      ", "N", 2, 12, 6, 1}, {30, 2, " PC <- TR  ", "T", 7, 11, 2, 1},
      {30, 3, " RS-232C   ", "R", 1, 11, 3, 1},  {30, 4, " Compare   ", "M", 3, 11, 4, 1},
      {40, 1, " Current ", "C", 1, 9, 1, 1},     {33, 2, " Port #2 ", "2", 7, 9, 2, 1},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.item));
    const MenuItem& item = f.M(c.code).items[static_cast<std::size_t>(c.item - 1)];
    EXPECT_EQ(item.label, c.label);
    EXPECT_EQ(std::string(1, item.hot_key), c.hot_key);
    EXPECT_EQ(item.hot_key_offset, c.offset);
    EXPECT_EQ(item.item_width, c.width);
    EXPECT_EQ(item.item_row, c.row);
    EXPECT_EQ(item.item_column, c.column);
  }
}

TEST(MenuTables, MenuCodes) {
  for (int code : {0, 10, 20, 30, 33, 40, 70}) EXPECT_TRUE(IsMenuCode(code)) << code;
  for (int code : {-1, 11, 14, 31, 41, 61, 68, 71, 82, 99}) EXPECT_FALSE(IsMenuCode(code)) << code;
}

// Every menu as it stands on the screen and answers keys: the frame's corner and size, each
// item's label, hot key, letter offset, width and place, and the binding rows in search order.
struct ShownItem {
  std::string_view label;
  char hot_key;
  int offset, width, row, column;
};
struct ShownMenu {
  int code, row, column;
  std::string_view title;
  int width, height, current;
  std::vector<ShownItem> items;
  std::vector<std::string> bindings;
};

TEST(MenuTables, EveryMenuIsPlacedSizedAndBoundAsBefore) {
  LoadedMenus f;
  // clang-format off
  const ShownMenu cases[] = {
      {0, 1, 2, "TOP MENU", 40, 2, 1, {{" File   ", 'F', 1, 7, 1, 2}, {" Screen ", 'S', 1, 8, 1, 12}, {" Clone  ", 'C', 1, 7, 1, 22}, {" Print  ", 'P', 1, 7, 1, 32}}, {"^D:Gp", "^R:n0401", "^L:b0104", "^Q:r", "^E:Gp", "^H:Hp", "G00:r", "G01:c10", "G02:c20", "G03:c30", "G04:c40", "H00:h00", "H01:h01", "H02:h02", "H03:h03", "H04:h04", "F:m01:^E", "S:m02:^E", "C:m03:^E", "P:m04:^E"}},
      {10, 3, 2, "", 9, 6, 0, {{" Load  ", 'L', 1, 8, 1, 1}, {" Save  ", 'S', 1, 8, 2, 1}, {" Compare", 'C', 1, 8, 3, 1}, {" Dos   ", 'D', 1, 8, 4, 1}, {" Quit  ", 'Q', 1, 8, 5, 1}}, {"^U:b0000", "^D:n0505", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h10", "G00:r", "G01:c11", "G02:c12", "G03:c15", "G04:c13", "G05:c14", "L:m01:^E", "S:m02:^E", "C:m03:^E", "D:m04:^E", "Q:m05:^E"}},
      {20, 3, 12, "", 13, 7, 1, {{" Common     ", 'C', 1, 12, 1, 1}, {" User    ch ", 'U', 1, 12, 2, 1}, {" ITUsimp ch ", 'I', 1, 12, 3, 1}, {" Freq. range", 'F', 1, 12, 4, 1}, {" Mode       ", 'M', 1, 12, 5, 1}, {" Info.      ", 'N', 2, 12, 6, 1}}, {"^U:b0000", "^D:n0606", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h20", "G00:r", "G01:j61", "G02:j62", "G03:j63", "G04:j64", "G05:j65", "G06:j66", "C:m01:^E", "U:m02:^E", "I:m03:^E", "F:m04:^E", "M:m05:^E", "N:m06:^E"}},
      {30, 3, 21, "", 12, 5, 0, {{" PC -> TR  ", 'P', 1, 11, 1, 1}, {" PC <- TR  ", 'T', 7, 11, 2, 1}, {" RS-232C   ", 'R', 1, 11, 3, 1}, {" Compare   ", 'M', 3, 11, 4, 1}}, {"^U:b0000", "^D:n0404", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h30", "G00:r", "G01:c31", "G02:c32", "G03:c33", "G04:c34", "P:m01:^E", "T:m02:^E", "R:m03:^E", "M:m04:^E"}},
      {40, 3, 31, "", 10, 2, 0, {{" Current ", 'C', 1, 9, 1, 1}}, {"^U:b0000", "^D:n0101", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h40", "G00:r", "G01:c41", "C:m01:^E"}},
      {33, 5, 33, "", 10, 3, 1, {{" Port #1 ", '1', 7, 9, 1, 1}, {" Port #2 ", '2', 7, 9, 2, 1}}, {"^U:n0201", "^D:b0102", "^E:Gp", "^Q:r", "^H:h33", "G01:r", "G02:r", "1:m01:^E", "2:m02:^E"}},
      {70, 3, 2, "Channel", 18, 13, 0, {{" Go to ch        ", 'G', 1, 17, 1, 1}, {" Find            ", 'F', 1, 17, 2, 1}, {" Insert          ", 'I', 1, 17, 3, 1}, {" Delete          ", 'D', 1, 17, 4, 1}, {" Copy            ", 'C', 1, 17, 5, 1}, {" Paste           ", 'P', 1, 17, 6, 1}, {" Move up         ", 'U', 6, 17, 7, 1}, {" Move down       ", 'W', 8, 17, 8, 1}, {" Sort by Rx freq ", 'S', 1, 17, 9, 1}, {" Sort by comment ", 'O', 2, 17, 10, 1}, {" Set mode        ", 'M', 5, 17, 11, 1}, {" Clear           ", 'L', 2, 17, 12, 1}}, {"^U:b0000", "^D:n1212", "^Q:r", "^E:Gp", "^H:h70", "G00:r", "G01:c71", "G02:c72", "G03:c73", "G04:c74", "G05:c75", "G06:c76", "G07:c77", "G08:c78", "G09:c79", "G10:c80", "G11:c81", "G12:c82", "G:m01:^E", "F:m02:^E", "I:m03:^E", "D:m04:^E", "C:m05:^E", "P:m06:^E", "U:m07:^E", "W:m08:^E", "S:m09:^E", "O:m10:^E", "M:m11:^E", "L:m12:^E"}},
  };
  // clang-format on
  for (const ShownMenu& c : cases) {
    SCOPED_TRACE(c.code);
    const Menu& m = f.M(c.code);
    EXPECT_EQ(m.header.menu_row, c.row);
    EXPECT_EQ(m.header.menu_column, c.column);
    EXPECT_EQ(m.header.menu_title, c.title);
    EXPECT_EQ(m.header.menu_width, c.width);
    EXPECT_EQ(m.header.menu_height, c.height);
    EXPECT_EQ(m.header.current_item, c.current);
    EXPECT_EQ(m.header.item_count, static_cast<int>(c.items.size()));
    ASSERT_EQ(m.items.size(), c.items.size());
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      SCOPED_TRACE(c.items[i].label);
      const MenuItem& item = m.items[i];
      EXPECT_EQ(item.label, c.items[i].label);
      EXPECT_EQ(item.hot_key, c.items[i].hot_key);
      EXPECT_EQ(item.hot_key_offset, c.items[i].offset);
      EXPECT_EQ(item.item_width, c.items[i].width);
      EXPECT_EQ(item.item_row, c.items[i].row);
      EXPECT_EQ(item.item_column, c.items[i].column);
    }
    EXPECT_EQ(m.header.bindings, c.bindings);
  }
}

// A File menu with a fifth item, as one more table row would give it.
constexpr data::MenuItemRow kFileWithExport[] = {
    {" Load  ", 'L', data::MenuPick::Call, 11}, {" Save  ", 'S', data::MenuPick::Call, 12},
    {" Dos   ", 'D', data::MenuPick::Call, 13}, {" Quit  ", 'Q', data::MenuPick::Call, 14},
    {" eXport", 'X', data::MenuPick::Call, 15},
};
constexpr data::MenuTable kLongerFile{10, "", data::MenuKind::PullDown, 3, 2, 10, kFileWithExport};

struct LongerFile : ProgramFixture {
  LongerFile() {
    LoadMenus(program.menus);
    *FindMenu(program.menus, code::kFileMenu) = LoadMenu(kLongerFile);
    program.menus.path = "610010";
  }
  // Runs the engine on the menu on top until the keys' work is done.
  void Press(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) {
      test.console.Type(key);
      while (!RunMenu(UiOf(program), program.menus, program.platform.serial, program.menus.path.Last())) {
      }
    }
  }
};

TEST(MenuTables, AnAddedItemIsReachedByItsHotKeyAndByTheArrows) {
  const struct {
    std::vector<ScriptKey> keys;
    const char* path;
    int current;
  } cases[] = {
      {{"x"}, "61001015", 5},
      {{keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter}, "61001015", 5},
      // Down stops at the new last item; Up walks back over it.
      {{keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown}, "610010", 5},
      {{keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kUp}, "610010", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    LongerFile f;
    for (const ScriptKey& key : c.keys) {
      if (f.program.menus.path.Last() != code::kFileMenu) break;
      f.Press({key});
    }
    EXPECT_EQ(f.program.menus.path, c.path);
    EXPECT_EQ(CurrentItem(f.program.menus, code::kFileMenu), c.current);
  }
}

TEST(MenuTables, AnAddedItemMakesTheBoxOneRowTaller) {
  LongerFile f;
  f.program.screen.SetColours(7, 0);
  for (int row = 1; row <= 24; ++row) f.program.screen.PrintAt(row, 1, std::string(80, '.'));
  EXPECT_EQ(FindMenu(f.program.menus, code::kFileMenu)->header.menu_height, 6);
  DrawMenu(UiOf(f.program), f.program.menus, code::kFileMenu);
  EXPECT_TRUE(f.Shows(testing::Rows(2, 10).Columns(1, 11), R"(
...........
.┌───────┐.
.│ {0F:L}oad  │.
.│ {0F:S}ave  │.
.│ {0F:D}os   │.
.│ {0F:Q}uit  │.
.│ e{0F:X}port│.
.└───────┘.
...........
)"));
}

// The ends a bar and a choice wrap at move with their items: a fifth bar item and a third port.
TEST(MenuTables, AnAddedItemMovesTheEndsABarOrAChoiceWrapsAt) {
  using data::MenuKind;
  using data::MenuPick;
  const data::MenuItemRow bar[] = {{" File   ", 'F', MenuPick::Call, 10},
                                   {" Screen ", 'S', MenuPick::Call, 20},
                                   {" Clone  ", 'C', MenuPick::Call, 30},
                                   {" Print  ", 'P', MenuPick::Call, 40},
                                   {" Tools  ", 'T', MenuPick::Call, 50}};
  const data::MenuItemRow ports[] = {
      {" Port #1 ", '1', MenuPick::Close}, {" Port #2 ", '2', MenuPick::Close}, {" Port #3 ", '3', MenuPick::Close}};
  const data::MenuTable wider_bar{0, "TOP MENU", MenuKind::Bar, 1, 2, 0, bar};
  const data::MenuTable more_ports{33, "", MenuKind::Choice, 5, 33, 33, ports};
  const struct {
    const data::MenuTable& table;
    ScriptKey key;
    int before, after;
  } cases[] = {
      {wider_bar, keys::kLeft, 1, 5},  {wider_bar, keys::kRight, 4, 5}, {wider_bar, keys::kRight, 5, 1},
      {more_ports, keys::kUp, 2, 3},   {more_ports, keys::kUp, 3, 1},   {more_ports, keys::kDown, 1, 3},
      {more_ports, keys::kDown, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.table.code) + ": " + std::to_string(c.before));
    ProgramFixture f;
    LoadMenus(f.program.menus);
    f.program.menus.path = "6100";
    Menu menu = LoadMenu(c.table);
    menu.header.current_item = c.before;
    f.test.console.Type(c.key);
    while (!RunMenu(UiOf(f.program), f.program.menus, f.program.platform.serial, menu)) {
    }
    EXPECT_EQ(menu.header.current_item, c.after);
  }
  const Menu shown = LoadMenu(wider_bar);
  EXPECT_EQ(shown.header.menu_width, 50);
  EXPECT_EQ(shown.items[4].item_column, 42);
  EXPECT_EQ(LoadMenu(more_ports).header.menu_height, 4);
}

TEST(LoadMenu, AHotKeyTheLabelDoesNotShowIsADefect) {
  const data::MenuItemRow bar_items[] = {{" File   ", 'E', data::MenuPick::Call, 10, 4}};
  const data::MenuItemRow column_items[] = {{" Load ", 'Q', data::MenuPick::Call, 11}};
  EXPECT_THROW(LoadMenu({0, "", data::MenuKind::Bar, 1, 2, 0, bar_items}), std::logic_error);
  EXPECT_THROW(LoadMenu({10, "", data::MenuKind::PullDown, 3, 2, 10, column_items}), std::logic_error);
}

}  // namespace
}  // namespace zt

#include "menus/menu_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "menus/menus.h"
#include "support/program_fixture.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;  // the menus need no screens

struct LoadedMenus : ProgramFixture {
  LoadedMenus() { LoadMenus(program); }
  const Menu& M(int code) const { return *FindMenu(program, code); }
};

struct HeaderCase {
  int code, row, column;
  const char* title;
  int items, width, height, current;
};

TEST(MenuTables, HeadersAndCurrentItemsAfterStartUp) {
  LoadedMenus f;
  const HeaderCase cases[] = {
      {0, 1, 2, "TOP MENU", 4, 40, 2, 1}, {10, 3, 2, "", 4, 8, 5, 0},   {20, 3, 12, "", 6, 13, 7, 1},
      {30, 3, 21, "", 3, 12, 4, 0},       {40, 3, 31, "", 1, 10, 2, 0}, {33, 5, 33, "", 2, 10, 3, 1},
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
    EXPECT_EQ(CurrentItem(f.program, c.code), c.current);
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
      {0, 4, " Print  ", "P", 1, 7, 1, 32},      {10, 1, " Load  ", "L", 1, 7, 1, 1},
      {10, 4, " Quit  ", "Q", 1, 7, 4, 1},       {20, 2, " User    ch ", "U", 1, 12, 2, 1},
      {20, 4, " Freq. range", "F", 1, 12, 4, 1}, {20, 6, " Info.      ", "N", 2, 12, 6, 1},
      {30, 2, " PC <- TR  ", "T", 7, 11, 2, 1},  {30, 3, " RS-232C   ", "R", 1, 11, 3, 1},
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

TEST(MenuTables, BindingRowsInTableOrder) {
  LoadedMenus f;
  using Rows = std::vector<std::string_view>;
  EXPECT_EQ(f.M(33).header.bindings,
            (Rows{"^U:n0201", "^D:b0102", "^E:Gp", "^Q:r", "^H:h33", "G01:r", "G02:r", "1:m01:^E", "2:m02:^E"}));
  EXPECT_EQ(f.M(40).header.bindings, (Rows{"^U:b0000", "^D:n0101", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp",
                                           "^H:h40", "G00:r", "G01:c41", "C:m01:^E"}));
}

TEST(MenuTables, MenuCodes) {
  for (int code : {0, 10, 20, 30, 33, 40}) EXPECT_TRUE(IsMenuCode(code)) << code;
  for (int code : {-1, 11, 14, 31, 41, 61, 68, 99}) EXPECT_FALSE(IsMenuCode(code)) << code;
}

TEST(LoadMenu, ReadsOneMenuAfterAnotherAndStartsWithNoItem) {
  const data::MenuValue values[] = {
      2,        5,    "A LONG TITLE THAT IS CUT AT THIRTY CHARACTERS",
      1,        6,    2,
      " One  ", "OX", 1,
      6,        1,    1,
      "^Q:r",   "",   7,
      8,        "",   0,
      3,        1,    "",
  };
  MenuTableReader reader(values);
  Menu first, second;
  first.header.current_item = 5;
  LoadMenu(reader, first);
  LoadMenu(reader, second);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(first.header.menu_title, "A LONG TITLE THAT IS CUT AT TH");
  EXPECT_EQ(first.header.current_item, 0);
  ASSERT_EQ(first.items.size(), 1u);
  EXPECT_EQ(first.items[0].hot_key, 'O');
  EXPECT_EQ(first.header.bindings, std::vector<std::string_view>{"^Q:r"});
  EXPECT_EQ(second.header.menu_row, 7);
  EXPECT_TRUE(second.items.empty());
  EXPECT_TRUE(second.header.bindings.empty());
}

TEST(LoadMenu, DefectiveTableIsRefused) {
  const data::MenuValue wrong_kind[] = {1, "two", "", 0, 1, 1, ""};
  MenuTableReader reader(wrong_kind);
  Menu menu;
  EXPECT_THROW(LoadMenu(reader, menu), std::logic_error);

  const data::MenuValue unended[] = {1, 2, "", 0, 1, 1, "^Q:r"};
  MenuTableReader short_reader(unended);
  EXPECT_THROW(LoadMenu(short_reader, menu), std::logic_error);
}

}  // namespace
}  // namespace zt

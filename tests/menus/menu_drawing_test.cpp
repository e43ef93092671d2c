#include "menus/menu_drawing.h"

#include <gtest/gtest.h>

#include "menus/boxes.h"
#include "menus/menus.h"
#include "support/program_fixture.h"

namespace zt {
namespace {

using testing::AttributeRuns;
using testing::ProgramFixture;

constexpr std::uint8_t kTopLeft = 218, kHorizontal = 196, kTopRight = 191, kVertical = 179, kBottomLeft = 192,
                       kBottomRight = 217;

struct Drawing : ProgramFixture {
  Drawing() {
    LoadMenus(program);
    program.screen.SetColours(7, 0);
    // A pattern under everything, so untouched cells show.
    for (int row = 1; row <= 24; ++row) program.screen.PrintAt(row, 1, std::string(80, '.'));
  }
  std::uint8_t Ch(int row, int column) const { return program.screen.CharAt(row, column); }
};

TEST(DrawBox, FramesWithLineCharactersOnAColourDisplay) {
  Drawing f;
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 2, 3, 5, 7);
  EXPECT_EQ(f.Ch(2, 3), kTopLeft);
  EXPECT_EQ(f.Ch(2, 4), kHorizontal);
  EXPECT_EQ(f.Ch(2, 6), kHorizontal);
  EXPECT_EQ(f.Ch(2, 7), kTopRight);
  EXPECT_EQ(f.Ch(3, 3), kVertical);
  EXPECT_EQ(f.Ch(4, 7), kVertical);
  EXPECT_EQ(f.Ch(5, 3), kBottomLeft);
  EXPECT_EQ(f.Ch(5, 7), kBottomRight);
  EXPECT_EQ(f.Text(3, 4, 3), "...");  // the inside is not touched
  EXPECT_EQ(f.Text(1, 3, 5), ".....");
  EXPECT_EQ(f.Text(6, 3, 5), ".....");
}

TEST(DrawBox, MonochromeFramesAreAscii) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 2, 3, 4, 7);
  EXPECT_EQ(f.Text(2, 3, 5), "+---+");
  EXPECT_EQ(f.Text(3, 3, 5), "|...|");
  EXPECT_EQ(f.Text(4, 3, 5), "+---+");
}

TEST(DrawBox, NarrowAndFlatFrames) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 2, 3, 4, 5);  // one column inside: nothing drawn
  EXPECT_EQ(f.Text(2, 3, 3), "...");
  EXPECT_EQ(f.Text(4, 3, 3), "...");
  DrawBox(f.program.screen, FrameStyleFor(f.program.settings), 6, 3, 7, 6);  // height 1: the two edge rows only
  EXPECT_EQ(f.Text(6, 3, 4), "+--+");
  EXPECT_EQ(f.Text(7, 3, 4), "+--+");
  EXPECT_EQ(f.Text(5, 3, 4), "....");
  EXPECT_EQ(f.Text(8, 3, 4), "....");
}

TEST(ClearArea, FillsWithSpacesInTheCurrentColoursAndKeepsTheCursor) {
  Drawing f;
  f.program.screen.Locate(20, 30);
  f.program.screen.SetColours(15, 1);
  ClearArea(f.program.screen, 2, 3, 3, 5);
  EXPECT_EQ(f.Text(2, 2, 5), ".   .");
  EXPECT_EQ(f.Text(3, 2, 5), ".   .");
  EXPECT_EQ(f.Text(4, 3, 3), "...");
  EXPECT_EQ(f.Attr(2, 3), 0x1F);
  EXPECT_EQ(f.program.screen.CursorRow(), 20);
  EXPECT_EQ(f.program.screen.CursorColumn(), 30);
  ClearArea(f.program.screen, 5, 3, 6, 3);  // one column wide: not cleared
  EXPECT_EQ(f.Text(5, 3, 1), ".");
}

TEST(DrawWindow, FramesAndClearsTheInside) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawWindow(f.program.screen, FrameStyleFor(f.program.settings), 2, 10, 2, 6);
  EXPECT_EQ(f.Text(2, 9, 8), ".+-----+");
  EXPECT_EQ(f.Text(3, 9, 8), ".|     |");
  EXPECT_EQ(f.Text(4, 9, 8), ".+-----+");
}

struct Geometry {
  int code, top, left, bottom, right;
  int first_item_row, item_column;
};

TEST(DrawMenu, EveryMenuStandsWhereItsTableSays) {
  const Geometry cases[] = {
      {10, 3, 2, 8, 10, 4, 3},   {20, 3, 12, 10, 25, 4, 13}, {30, 3, 21, 7, 33, 4, 22},
      {40, 3, 31, 5, 41, 4, 32}, {33, 5, 33, 8, 43, 6, 34},
  };
  for (const Geometry& g : cases) {
    SCOPED_TRACE(g.code);
    Drawing f;
    FindMenu(f.program, g.code)->header.current_item = 0;
    DrawMenu(f.program, g.code);
    EXPECT_EQ(f.Ch(g.top, g.left), kTopLeft);
    EXPECT_EQ(f.Ch(g.top, g.right), kTopRight);
    EXPECT_EQ(f.Ch(g.bottom, g.left), kBottomLeft);
    EXPECT_EQ(f.Ch(g.bottom, g.right), kBottomRight);
    EXPECT_EQ(f.Ch(g.top, g.left - 1), '.');
    EXPECT_EQ(f.Ch(g.bottom + 1, g.left), '.');
    const Menu& menu = *FindMenu(f.program, g.code);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      const int row = g.first_item_row + static_cast<int>(i);
      EXPECT_EQ(f.Text(row, g.item_column, menu.items[i].item_width),
                menu.items[i].label.substr(0, static_cast<std::size_t>(menu.items[i].item_width)));
      // Every pull-down item fills the inside of its frame.
      EXPECT_EQ(g.item_column + menu.items[i].item_width, g.right);
    }
  }
}

TEST(DrawMenu, TopMenuBarWithTitleAndColours) {
  Drawing f;
  DrawMenu(f.program, 0);
  EXPECT_EQ(f.Ch(1, 2), kTopLeft);
  EXPECT_EQ(f.Text(1, 3, 8), "TOP MENU");
  EXPECT_EQ(f.Ch(1, 11), kHorizontal);
  EXPECT_EQ(f.Ch(1, 42), kTopRight);
  EXPECT_EQ(f.Ch(3, 2), kBottomLeft);
  EXPECT_EQ(f.Ch(3, 42), kBottomRight);
  EXPECT_EQ(f.Text(2, 4, 7), " File  ");
  EXPECT_EQ(f.Text(2, 14, 8), " Screen ");
  EXPECT_EQ(f.Text(2, 24, 7), " Clone ");
  EXPECT_EQ(f.Text(2, 34, 7), " Print ");
  // File is current: 0 on 7 with its F in 15 on 7; the others 7 on 0 with hot keys in 15 on 0.
  EXPECT_EQ(AttributeRuns(f.program.screen, 2),
            "1-3:07 4-4:70 5-5:7F 6-10:70 11-14:07 15-15:0F 16-24:07 25-25:0F 26-34:07 35-35:0F 36-80:07");
  EXPECT_EQ(f.program.screen.Foreground(), 7);
  EXPECT_EQ(f.program.screen.Background(), 0);
}

TEST(DrawMenu, MonochromeHotKeyOfTheCurrentItemIsNotBright) {
  Drawing f;
  f.program.settings.colour_display = 0;
  DrawMenu(f.program, 0);
  EXPECT_EQ(f.Text(1, 2, 10), "+TOP MENU-");
  EXPECT_EQ(f.Text(2, 2, 1), "|");
  EXPECT_EQ(AttributeRuns(f.program.screen, 2),
            "1-3:07 4-4:70 5-5:07 6-10:70 11-14:07 15-15:0F 16-24:07 25-25:0F 26-34:07 35-35:0F 36-80:07");
}

TEST(DrawMenu, HotKeyLettersAtTheirOffsets) {
  Drawing f;
  FindMenu(f.program, 30)->header.current_item = 2;
  DrawMenu(f.program, 30);
  EXPECT_EQ(f.Text(5, 22, 11), " PC <- TR  ");
  EXPECT_EQ(AttributeRuns(f.program.screen, 5), "1-21:07 22-28:70 29-29:7F 30-32:70 33-80:07");
  EXPECT_EQ(f.Text(5, 29, 1), "T");
  DrawMenu(f.program, 20);
  EXPECT_EQ(f.Text(9, 15, 1), "n");
  EXPECT_EQ(f.Attr(9, 15), 0x0F);
  EXPECT_EQ(f.Attr(9, 14), 0x07);
}

TEST(DrawMenu, NoItemHighlightedWhenTheCurrentItemIsZero) {
  Drawing f;
  DrawMenu(f.program, 10);
  for (int row = 4; row <= 7; ++row) EXPECT_EQ(AttributeRuns(f.program.screen, row), "1-3:07 4-4:0F 5-80:07") << row;
}

}  // namespace
}  // namespace zt

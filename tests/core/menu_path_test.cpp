#include "core/menu_path.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(MenuPath, ReadsWholeCodesOfItsText) {
  const struct {
    const char* text;
    const char* kept;
    int last;
    int screen;
  } cases[] = {
      {"610010", "610010", 10, 0},  // Common, TOP MENU, File: no screen on top
      {"62", "62", 62, 62},        {"6500", "6500", 0, 0}, {"", "", -1, 0},
      {"630", "63", 63, 63},  // half a code is no code
      {"6a10", "", -1, 0},    // reading stops at the first pair that is not two digits
      {"68", "68", 68, 0},    // the home path names no screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const MenuPath path(c.text);
    EXPECT_EQ(path.Text(), c.kept);
    EXPECT_EQ(path.Last(), c.last);
    EXPECT_EQ(path.ScreenCode(), c.screen);
  }
}

TEST(MenuPath, PushAndPopWorkOnTheLastCode) {
  MenuPath path{61};
  path.Push(0);
  path.Push(10);
  EXPECT_EQ(path.Text(), "610010");
  EXPECT_TRUE(path.Contains(61));
  EXPECT_FALSE(path.Contains(1));  // codes, not digits: "610010" holds no 01
  path.Pop();
  path.Pop();
  EXPECT_EQ(path, MenuPath{61});
  path.Pop();
  path.Pop();  // nothing left to take
  EXPECT_TRUE(path.Empty());
  EXPECT_EQ(path.First(), -1);
}

}  // namespace
}  // namespace zt

// A framed, titled window over the screen that lists lines one a line and scrolls through
// them; Esc or Enter closes it and the screen is then exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct Ui;

// Up and Down move one line, PgUp and PgDn a window's height, Home and End go to the first and
// the last line; every other key does nothing. The lines are in the screens' characters and
// cut at the window's width; the title stands in the frame's top edge.
void ShowListWindow(const Ui& ui, std::string_view title, const std::vector<std::string>& lines);

// The first line shown after `key` from `first`, for `count` lines of which `height` fit.
int ScrolledTop(const std::string& key, int first, int count, int height);

}  // namespace zt

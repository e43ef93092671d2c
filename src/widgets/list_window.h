// A framed, titled window over the screen that lists lines one a line and scrolls through
// them; Esc or Enter closes it and the screen is then exactly as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key_bindings.h"

namespace zt {

struct Ui;

// Up and Down move one line, PgUp and PgDn a window's height, Home and End go to the first and
// the last line; every other key does nothing. The lines are in the screens' characters and
// cut at the window's width; the title stands in the frame's top edge.
void ShowListWindow(const Ui& ui, std::string_view title, const std::vector<std::string>& lines);

// What the window's keys do.
enum class ListAction { kLineUp, kLineDown, kPageUp, kPageDown, kFirst, kLast, kClose };

// Up and Down, PgUp and PgDn, Home and End (with Ctrl too) scroll; Esc and Enter close.
const KeyBindings<ListAction>& ListWindowBindings();

// The first line shown after `action` from `first`, for `count` lines of which `height` fit.
int ScrolledTop(ListAction action, int first, int count, int height);

}  // namespace zt

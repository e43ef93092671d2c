// The help window: a framed window of paragraphs over the screen that any key closes, the
// screen then exactly as it was.
#pragma once

#include <string>
#include <vector>

namespace zt {

struct Ui;

// Shows the paragraphs, each wrapped to the window, waits for a key and puts back every cell,
// the cursor and the colours. The key does nothing else.
void ShowHelpWindow(const Ui& ui, const std::vector<std::string>& paragraphs);

}  // namespace zt

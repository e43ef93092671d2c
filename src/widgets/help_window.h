// The help window: a framed window of paragraphs over the screen that any key closes, the
// screen then exactly as it was.
#pragma once

#include <string>
#include <vector>

namespace zt {

struct Program;

// Shows the paragraphs, each wrapped to the window, waits for a key and puts back every cell,
// the cursor and the colours. The key does nothing else.
void ShowHelpWindow(Program& program, const std::vector<std::string>& paragraphs);

// The paragraphs of a menu's help: the text of the highlighted item (the menu's own with
// none), the port devices for the Port menu, the menu keys.
std::vector<std::string> MenuHelpParagraphs(const Program& program, int topic, int item);

}  // namespace zt

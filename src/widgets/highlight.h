// The highlight of a span of the screen: its cells drawn in their colours swapped.
#pragma once

namespace zt {

struct Program;

// Swaps the colours of a span; a length of 0 toggles the span toggled last.
void ToggleHighlight(Program& program, int row, int column, int length);

}  // namespace zt

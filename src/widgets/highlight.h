// The highlight of a span of the screen: its cells drawn in their colours swapped.
#pragma once

namespace zt {

struct ScreenSpan;
struct Ui;

// Swaps the colours of a span and keeps it in `last`; a length of 0 toggles `last` again.
void ToggleHighlight(const Ui& ui, ScreenSpan& last, int row, int column, int length);

}  // namespace zt

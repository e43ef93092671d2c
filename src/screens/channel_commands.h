// The Channel menu's operations on the User ch screen, the marks they act on and the finding
// of channels: each operation on the memory is one step of the history, followed by the
// checks an edit gets; the message line says what was done or, in the error colours, why not.
#pragma once

#include <string>

namespace zt {

struct ScreenContext;
struct Screen;

// Carries out a Channel menu item (code 71 to 82) on the User ch screen.
void RunChannelCommand(const ScreenContext& context, int code);
// Ins: marks or unmarks the channel of the cursor's row.
void ToggleChannelMark(const ScreenContext& context, const Screen& screen);
// Shift-Down and Shift-Up: marks a channel (a marked one stays marked).
void MarkChannel(const ScreenContext& context, int channel);
bool IsChannelMarked(const ScreenContext& context, int channel);
// F3: the last Find again, from the row after the cursor's; false when nothing was asked yet.
void RepeatFind(const ScreenContext& context, Screen& screen);

}  // namespace zt

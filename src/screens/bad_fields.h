// F4: the way to the fields whose value the screen marks bad ("?", "Er:data", "#n?").
#pragma once

#include <string>

namespace zt {

struct ScreenContext;
struct Screen;

// True when a field's shown text marks its value bad. Typed texts are taken as they are.
bool IsMarkedBad(int field_id, const std::string& text);

// Puts the cursor on the next field after its own, row by row and left to right and wrapping
// round, whose value is marked bad; false, the cursor staying, when there is none.
bool GoToNextBadField(const ScreenContext& context, Screen& screen);

}  // namespace zt

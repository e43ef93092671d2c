// The help of the field under the cursor (F1 on a screen).
#pragma once

#include <string>
#include <vector>

namespace zt {

struct ScreenContext;

// What the field is on the radio, its allowed values now (options, limits, the receive range
// and the transmit ranges in force), whether it is restricted, and the editing keys.
std::vector<std::string> FieldHelpParagraphs(const ScreenContext& context, int field_id, int row);

}  // namespace zt

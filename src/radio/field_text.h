// The display text of every field of every screen.
#pragma once

#include <string>

namespace zt {

struct Program;

// The text of field `field_id` at 0-based row `row`, `width` characters wide (CP437 bytes).
std::string FieldText(Program& program, int field_id, int row, int width);

}  // namespace zt

// Editing one field: reads the user's entry, validates it and writes it into the memory image.
#pragma once

#include <string>

namespace zt {

struct Program;

// `row` is 0-based; `text` is the field's current display text; `key` the key that started it.
void EditField(Program& program, int field_id, int row, const std::string& text, const std::string& key);

}  // namespace zt

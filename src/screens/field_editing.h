// Editing one field: reads the user's entry, validates it and writes it into the memory image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace zt {

struct ScreenContext;

// `row` is 0-based; `text` is the field's current display text (its length is the field's
// width); `key` the key that started the edit. Runs the field's input procedure, stores an
// accepted value with its side effects and leaves the text cursor, hidden, where it found it.
// Fields reserved to expert mode are refused with error 79 shown at once.
void EditField(const ScreenContext& context, int field_id, int row, const std::string& text, const Key& key);

// Fields that only expert mode may change (`row` 0-based).
bool IsRestrictedField(int field_id, int row);

// Reads `text` as kHz (blanks inside ignored, at most one point), rounds it to 1000 / `steps`
// Hz (halves upwards) and writes it as a packed-decimal frequency at `address` when it lies
// within lower to upper Hz. False, and nothing written, otherwise or when the limits are not
// usable.
bool StoreFrequency(const ScreenContext& context, int address, const std::string& text, std::int32_t lower,
                    std::int32_t upper, int steps);
// StoreFrequency for a frequency that must also be allowed for transmitting.
bool StoreTxFrequency(const ScreenContext& context, int address, const std::string& text, std::int32_t lower,
                      std::int32_t upper, int steps);

// Index of an entry of `list` (entries as wide as `text`) equal to `text`, case and surrounding
// blanks ignored, other than the entry at `own_index`; none when there is no such entry.
std::optional<int> FindDuplicate(std::string_view list, std::string_view text, int own_index);

}  // namespace zt

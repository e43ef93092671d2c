// The radio model on the screens' memory image, tables and settings.
#pragma once

#include "core/settings.h"
#include "radio/radio_memory.h"
#include "screens/screen_context.h"

namespace zt {

inline RadioMemory RadioOf(const ScreenContext& context) {
  return RadioMemory{context.image, context.radio, context.settings.general_coverage, context.settings.printable_chars};
}

}  // namespace zt

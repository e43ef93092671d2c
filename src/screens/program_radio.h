// The radio model on the program's own memory image, tables and settings.
#pragma once

#include "core/program.h"
#include "radio/radio_memory.h"

namespace zt {

inline RadioMemory RadioOf(Program& program) {
  return RadioMemory{program.image, program.radio, program.settings.general_coverage, program.settings.printable_chars};
}

}  // namespace zt

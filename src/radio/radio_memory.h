// The radio's memory as the radio model reads, judges and repairs it: the image, the range
// and mode tables derived from it, and the two settings that change the judgement.
#pragma once

#include <string_view>

#include "core/memory_image.h"
#include "core/radio_state.h"

namespace zt {

struct RadioMemory {
  MemoryImage& image;
  RadioState& radio;
  // General coverage: a transmit frequency may lie anywhere within the transmit limits.
  bool general_coverage = false;
  // The characters the information text may hold; others become blanks in the image check.
  std::string_view printable_chars;
};

}  // namespace zt

// The radio's memory as the radio model reads, judges and repairs it: the image, the range
// and mode tables derived from it, and the two settings that change the judgement; and the
// read-only view of it that drawing uses.
#pragma once

#include <string_view>

#include "core/memory_image.h"
#include "radio/radio_state.h"

namespace zt {

struct RadioMemory {
  MemoryImage& image;
  RadioState& radio;
  // General coverage: a transmit frequency may lie anywhere within the transmit limits.
  bool general_coverage = false;
  // The characters the information text may hold; others become blanks in the image check.
  std::string_view printable_chars;
};

// The same memory for its readers (the field texts, the transmit admission): nothing read
// through it can change the image or the tables.
struct RadioView {
  // NOLINTNEXTLINE(google-explicit-constructor): every RadioMemory may be read.
  RadioView(const RadioMemory& memory)
      : image(memory.image),
        radio(memory.radio),
        general_coverage(memory.general_coverage),
        printable_chars(memory.printable_chars) {}

  const MemoryImage& image;
  const RadioState& radio;
  bool general_coverage = false;
  std::string_view printable_chars;
};

}  // namespace zt

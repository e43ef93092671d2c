// The commands of zt5307-batch in-process, on the headless test platform: their standard output
// and standard error as texts, clone files made in a temporary folder from a memory.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "batch/invocation.h"
#include "core/memory_image.h"
#include "support/temp_tree.h"
#include "support/test_platform.h"

namespace zt::testing {

// The memory of the sample radio used by the end-to-end tests: the marine ranges, seven modes,
// channels 0 ("DISTRES", 2182.0 kHz), 1 ("DS 4M", 4125.0) and 2 ("SHIP 8M", 8291.0), all J3E.
Bytes SampleRadioMemory();
// The memory a complete clone file holds.
Bytes MemoryOfCloneFile(const std::string& path);
// Overwrites memory bytes at a radio address.
void Poke(Bytes& memory, int address, const Bytes& bytes);

struct BatchFixture : ::testing::Test {
  BatchFixture();

  // A clone file of the memory, as the editor saves one.
  std::string CloneFile(const std::string& name, const Bytes& memory) const;
  std::string TextFile(const std::string& name, const std::string& text) const;
  static std::string Contents(const std::string& path);
  // Output written so far, taken.
  std::string Out();
  std::string Err();

  TestPlatform test;
  std::ostringstream out;
  std::ostringstream err;
  batch::Invocation invocation{test.platform, out, err};
  TempTree tree;
};

}  // namespace zt::testing

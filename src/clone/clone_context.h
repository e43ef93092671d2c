// What a clone file operation or a transfer with the radio works on: the operating system's
// services, the memory image with its map of transfer blocks, and where progress is shown.
#pragma once

#include <functional>
#include <string>

#include "core/memory_image.h"

namespace zt {

struct Platform;

// Shows a progress text ("Loading ...", the transfer's bar) at once; may be empty.
using ProgressReport = std::function<void(const std::string& text)>;

struct CloneContext {
  Platform& platform;
  MemoryImage& image;
  const MemoryMap& map;
  ProgressReport progress;

  void Report(const std::string& text) const {
    if (progress) progress(text);
  }
};

}  // namespace zt

// Which bits of the memory image the fields of the screens show, so that a comparison can
// tell the bytes no field shows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/memory_image.h"
#include "radio/screen_labels.h"

namespace zt {

// One mask per byte of the image (index: address - base): the bits some field shows.
using ShownBits = std::vector<std::uint8_t>;

// Adds the bits of every field that the screens find in `image` (a channel above "Max user ch
// No." has no field, nor has an ITU simplex channel while "ITU ch use" is DISABLE).
void AddShownBits(const MemoryImage& image, const std::vector<ScreenLabels>& screens, ShownBits& shown);

}  // namespace zt

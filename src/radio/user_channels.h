// User channels between the memory image and the CSV's channel entries.
#pragma once

#include <optional>
#include <string>

#include "radio/chirp_layout.h"
#include "core/memory_image.h"

namespace zt {

// What a user channel holds, as a CSV entry: none for an empty channel (no receive
// frequency); `problem` says why a channel whose bytes hold no frequency or mode cannot be one.
struct StoredChannel {
  std::optional<ChannelEntry> entry;
  std::string problem;
};
StoredChannel ReadUserChannel(const MemoryImage& image, int channel);

// Stores the entry's frequencies, mode and name as the channel's record.
void WriteUserChannel(MemoryImage& image, const ChannelEntry& entry);

}  // namespace zt

// Operations on the list of user channels as a whole: insert, delete, copy and paste, move up
// and down, sort, set a mode, clear, and the writing of pasted rows. They act within channels 1
// to "Max user ch No." (channel 0 never moves and changes only in expert mode); one that is
// refused changes nothing and says why.
#pragma once

#include <string>
#include <vector>

#include "core/memory_image.h"
#include "radio/chirp_layout.h"
#include "radio/radio_memory.h"

namespace zt {

// What the operations keep to.
struct ListRules {
  int max_channel = 160;     // "Max user ch No."
  bool expert_mode = false;  // channel 0 may change
};

// The rules of the memory as it is: its "Max user ch No." and the expert mode given.
ListRules RulesOf(const MemoryImage& image, bool expert_mode);

// The result of an operation: `refusal` says why nothing was done (empty when it was done),
// `message` what was done; `cursor` is the channel the cursor goes to (-1: it stays).
struct ListOutcome {
  std::string refusal;
  std::string message;
  int cursor = -1;
  bool Done() const { return refusal.empty(); }
};

// The 16-byte records of copied channels, in their order.
using ChannelClipboard = std::vector<Bytes>;

// `channels` are the channels an operation acts on, ascending and without repeats.
ListOutcome InsertChannel(MemoryImage& image, const ListRules& rules, int at);
ListOutcome DeleteChannels(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels);
ListOutcome CopyChannels(const MemoryImage& image, const std::vector<int>& channels, ChannelClipboard& clipboard);
ListOutcome PasteChannels(MemoryImage& image, const ListRules& rules, int at, const ChannelClipboard& clipboard);
ListOutcome MoveChannelsUp(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels);
ListOutcome MoveChannelsDown(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels);

enum class SortKey { kRxFrequency, kComment };
// Sorts the channels among their own places, or all of 1 to "Max user ch No." when `channels`
// holds one channel or none: stable, empty channels last (by comment: blank comments before
// them).
ListOutcome SortChannels(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels, SortKey key);

// Gives `mode` (0 to 6) to every channel of `channels` that is not empty; refused when the
// mode may not receive (channel 0 excepted) or has no valid indication.
ListOutcome SetChannelMode(RadioMemory memory, const ListRules& rules, const std::vector<int>& channels, int mode);
ListOutcome ClearChannels(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels);

// Writes channel entries read from rows of the CSV layout, each at its location.
ListOutcome WriteChannelRows(MemoryImage& image, const ListRules& rules, const std::vector<ChannelEntry>& entries);

// "1 channel" or "3 channels".
std::string ChannelCount(std::size_t count);

}  // namespace zt

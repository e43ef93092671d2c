#include "radio/channel_list.h"

#include <algorithm>
#include <tuple>

#include "core/text.h"
#include "radio/field_directory.h"
#include "radio/user_channels.h"

namespace zt {

namespace {

Bytes Record(const MemoryImage& image, int channel) {
  return image.ReadBytes(UserChannelAddress(channel), ChannelRecord::kSize);
}
void PutRecord(MemoryImage& image, int channel, const Bytes& record) {
  image.WriteBytes(UserChannelAddress(channel), record);
}
bool IsEmptyRecord(const Bytes& record) {
  return IsEmptyFrequency(Bytes(record.begin() + ChannelRecord::kRxOffset,
                                record.begin() + ChannelRecord::kRxOffset + data::kFrequencyLength));
}
bool IsEmptyAt(const MemoryImage& image, int channel) { return IsEmptyRecord(Record(image, channel)); }
Bytes EmptyRecord() {
  MemoryImage scratch;
  EmptyChannel(scratch, UserChannelAddress(0));
  return Record(scratch, 0);
}

ListOutcome Refused(std::string why) { return {std::move(why), "", -1}; }

// True when writing the row would change its channel's bytes.
bool ChangesChannel(const MemoryImage& image, const ChannelEntry& entry) {
  MemoryImage written = image;
  WriteUserChannel(written, entry);
  return Record(written, entry.location) != Record(image, entry.location);
}

std::string NeverMoves() { return "Channel 0 never moves"; }
std::string ExpertOnly() { return "Channel 0 is changed only with /EXPERT"; }
std::string AboveMax(int channel, const ListRules& rules) {
  return "Channel " + std::to_string(channel) + " lies above Max user ch No. " + std::to_string(rules.max_channel);
}
std::string InUse(int channel) { return "Channel " + std::to_string(channel) + " is in use: nothing can move down"; }

// Why the channels may not be acted on, empty when they may: none lie above "Max user ch No.",
// and channel 0 is among them only when it may change (and never for an operation that moves).
std::string Reach(const ListRules& rules, const std::vector<int>& channels, bool moves) {
  if (channels.empty()) return "No channel to act on";
  if (channels.back() > rules.max_channel) return AboveMax(channels.back(), rules);
  if (channels.front() == 0) {
    if (moves) return NeverMoves();
    if (!rules.expert_mode) return ExpertOnly();
  }
  return "";
}

// The receive frequency as a sort key: valid numbers first by value, bytes that are no number
// after them, empty channels last.
std::tuple<int, std::int64_t> FrequencyKey(const Bytes& record) {
  if (IsEmptyRecord(record)) return {2, 0};
  const BcdReading rx = DecodeBcd(
      Bytes(record.begin() + ChannelRecord::kRxOffset, record.begin() + ChannelRecord::kRxOffset + 4), 0, 99'999'999);
  if (rx.status < 0) return {1, 0};
  return {0, rx.value};
}
std::tuple<int, std::string> CommentKey(const Bytes& record) {
  if (IsEmptyRecord(record)) return {2, ""};
  const std::string comment =
      TrimRight(BytesToText(Bytes(record.begin() + ChannelRecord::kCommentOffset,
                                  record.begin() + ChannelRecord::kCommentOffset + ChannelRecord::kCommentLength)));
  if (comment.empty()) return {1, ""};
  return {0, comment};
}

// True when the list of equal-width indications holds `indication` as one of its entries.
bool Offers(const std::string& list, const std::string& indication) {
  if (indication.empty()) return false;
  for (std::size_t at = 0; at + indication.size() <= list.size(); at += indication.size()) {
    if (list.compare(at, indication.size(), indication) == 0) return true;
  }
  return false;
}

std::vector<int> AllChannels(const ListRules& rules) {
  std::vector<int> all;
  for (int channel = 1; channel <= rules.max_channel; ++channel) all.push_back(channel);
  return all;
}

}  // namespace

ListRules RulesOf(const MemoryImage& image, bool expert_mode) { return {MaxUserChannel(image), expert_mode}; }

std::string ChannelCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " channel" : " channels"); }

ListOutcome InsertChannel(MemoryImage& image, const ListRules& rules, int at) {
  if (at == 0) return Refused(NeverMoves());
  if (at > rules.max_channel) return Refused(AboveMax(at, rules));
  if (!IsEmptyAt(image, rules.max_channel)) return Refused(InUse(rules.max_channel));
  for (int channel = rules.max_channel; channel > at; --channel) PutRecord(image, channel, Record(image, channel - 1));
  PutRecord(image, at, EmptyRecord());
  return {"", "Channel " + std::to_string(at) + " inserted", at};
}

ListOutcome DeleteChannels(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels) {
  if (std::string why = Reach(rules, channels, true); !why.empty()) return Refused(why);
  std::vector<Bytes> kept;
  for (int channel = channels.front(); channel <= rules.max_channel; ++channel) {
    if (!std::binary_search(channels.begin(), channels.end(), channel)) kept.push_back(Record(image, channel));
  }
  int channel = channels.front();
  for (const Bytes& record : kept) PutRecord(image, channel++, record);
  for (; channel <= rules.max_channel; ++channel) PutRecord(image, channel, EmptyRecord());
  return {"", ChannelCount(channels.size()) + " deleted", channels.front()};
}

ListOutcome CopyChannels(const MemoryImage& image, const std::vector<int>& channels, ChannelClipboard& clipboard) {
  if (channels.empty()) return Refused("No channel to act on");
  clipboard.clear();
  for (int channel : channels) clipboard.push_back(Record(image, channel));
  return {"", ChannelCount(channels.size()) + " copied", -1};
}

ListOutcome PasteChannels(MemoryImage& image, const ListRules& rules, int at, const ChannelClipboard& clipboard) {
  if (clipboard.empty()) return Refused("Nothing is copied");
  if (at > rules.max_channel) return Refused(AboveMax(at, rules));
  if (at == 0 && !rules.expert_mode) return Refused(ExpertOnly());
  // What would land past "Max user ch No." may be empty channels only; those are left out.
  std::size_t fits = clipboard.size();
  for (std::size_t i = 0; i < clipboard.size(); ++i) {
    const int channel = at + static_cast<int>(i);
    if (channel <= rules.max_channel) continue;
    if (!IsEmptyRecord(clipboard[i]))
      return Refused("Channel " + std::to_string(channel) + " would lie past Max user ch No. " +
                     std::to_string(rules.max_channel));
    fits = std::min(fits, i);
  }
  for (std::size_t i = 0; i < fits; ++i) PutRecord(image, at + static_cast<int>(i), clipboard[i]);
  return {"", ChannelCount(fits) + " pasted", -1};
}

ListOutcome MoveChannelsUp(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels) {
  if (std::string why = Reach(rules, channels, true); !why.empty()) return Refused(why);
  if (channels.front() == 1) return Refused(NeverMoves());
  for (int channel : channels) {
    const Bytes above = Record(image, channel - 1);
    PutRecord(image, channel - 1, Record(image, channel));
    PutRecord(image, channel, above);
  }
  return {"", ChannelCount(channels.size()) + " moved up", channels.front() - 1};
}

ListOutcome MoveChannelsDown(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels) {
  if (std::string why = Reach(rules, channels, true); !why.empty()) return Refused(why);
  if (channels.back() == rules.max_channel) {
    if (!IsEmptyAt(image, rules.max_channel)) return Refused(InUse(rules.max_channel));
    return Refused("Channel " + std::to_string(rules.max_channel) + " is the last: nothing can move down");
  }
  for (auto it = channels.rbegin(); it != channels.rend(); ++it) {
    const Bytes below = Record(image, *it + 1);
    PutRecord(image, *it + 1, Record(image, *it));
    PutRecord(image, *it, below);
  }
  return {"", ChannelCount(channels.size()) + " moved down", channels.front() + 1};
}

ListOutcome SortChannels(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels, SortKey key) {
  const std::vector<int> places = channels.empty() ? AllChannels(rules) : channels;
  if (std::string why = Reach(rules, places, true); !why.empty()) return Refused(why);
  std::vector<Bytes> records;
  records.reserve(places.size());
  for (int channel : places) records.push_back(Record(image, channel));
  if (key == SortKey::kRxFrequency) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Bytes& a, const Bytes& b) { return FrequencyKey(a) < FrequencyKey(b); });
  } else {
    std::stable_sort(records.begin(), records.end(),
                     [](const Bytes& a, const Bytes& b) { return CommentKey(a) < CommentKey(b); });
  }
  for (std::size_t i = 0; i < places.size(); ++i) PutRecord(image, places[i], records[i]);
  return {"", "Sorted " + std::to_string(places.front()) + " to " + std::to_string(places.back()), -1};
}

ListOutcome SetChannelMode(RadioMemory memory, const ListRules& rules, const std::vector<int>& channels, int mode) {
  if (std::string why = Reach(rules, channels, false); !why.empty()) return Refused(why);
  if (mode < 0 || mode >= data::kModeCount) return Refused("No such mode");
  const auto m = static_cast<std::size_t>(mode);
  const std::string name = Trim(memory.radio.mode_indications[m]);
  if (!Offers(memory.radio.indication_list_valid, memory.radio.mode_indications[m]))
    return Refused("Mode " + std::to_string(mode) + " has no valid indication");
  std::vector<int> given;
  for (int channel : channels) {
    if (IsEmptyAt(memory.image, channel)) continue;
    if (channel != 0 && !Offers(memory.radio.indication_list_rx, memory.radio.mode_indications[m]))
      return Refused(name + " may not receive");
    given.push_back(channel);
  }
  for (int channel : given) {
    memory.image.WriteByte(UserChannelAddress(channel) + ChannelRecord::kModeOffset, static_cast<std::uint8_t>(mode));
  }
  return {"", name + " given to " + ChannelCount(given.size()), -1};
}

ListOutcome ClearChannels(MemoryImage& image, const ListRules& rules, const std::vector<int>& channels) {
  if (std::string why = Reach(rules, channels, false); !why.empty()) return Refused(why);
  for (int channel : channels) EmptyChannel(image, UserChannelAddress(channel));
  return {"", ChannelCount(channels.size()) + " cleared", -1};
}

ListOutcome WriteChannelRows(MemoryImage& image, const ListRules& rules, const std::vector<ChannelEntry>& entries) {
  if (entries.empty()) return Refused("No channel to act on");
  for (const ChannelEntry& entry : entries) {
    if (entry.location > rules.max_channel) return Refused(AboveMax(entry.location, rules));
    // A row that leaves channel 0 as it is changes nothing there: a plan that begins with the
    // distress channel pastes as import takes it.
    if (entry.location == 0 && !rules.expert_mode && ChangesChannel(image, entry)) return Refused(ExpertOnly());
  }
  for (const ChannelEntry& entry : entries) WriteUserChannel(image, entry);
  return {"", ChannelCount(entries.size()) + " pasted", entries.front().location};
}

}  // namespace zt

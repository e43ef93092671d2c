#include "batch/channel_import.h"

#include <set>

#include "radio/field_directory.h"
#include "radio/user_channels.h"

namespace zt::batch {

std::vector<Refusal> ImportChannels(const ChannelImport& import, const std::vector<CsvRecord>& records,
                                    MemoryImage& target) {
  const RowJudgement judgement{import.judged, import.judgement.expert_mode};
  std::vector<ChannelEntry> entries;
  std::vector<Refusal> refusals = ReadChannelRows(judgement, records, RowLayout{}, entries);
  if (!refusals.empty()) return refusals;

  std::set<int> named;
  for (const ChannelEntry& entry : entries) {
    WriteUserChannel(target, entry);
    named.insert(entry.location);
  }
  if (import.replace) {
    for (int channel = 1; channel < data::kUserChannelCount; ++channel) {
      if (!named.count(channel)) EmptyChannel(target, UserChannelAddress(channel));
    }
  }
  return refusals;
}

}  // namespace zt::batch

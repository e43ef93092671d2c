// Channels of a CSV in CHIRP's layout applied to a memory image, each value judged by the
// rules the field editor of the User ch screen applies, except that frequencies keep whole Hz.
#pragma once

#include <vector>

#include "batch/invocation.h"
#include "core/memory_image.h"
#include "radio/channel_rows.h"
#include "radio/csv.h"
#include "radio/radio_memory.h"

namespace zt::batch {

// A value the import does not take: its record's line, its column's name and why.
using Refusal = RowRefusal;

struct ChannelImport {
  // The memory the values are judged against, as the editor holds it after the load: its
  // ranges, modes, "Max user ch No." and channel 0.
  RadioMemory judged;
  Judgement judgement;
  // Empty every channel the CSV does not name, channel 0 excepted.
  bool replace = false;
};

// Writes the channels of the records (the first is the header line) into `target`, or, when
// any value is refused, returns every refusal and leaves `target` as it was.
std::vector<Refusal> ImportChannels(const ChannelImport& import, const std::vector<CsvRecord>& records,
                                    MemoryImage& target);

}  // namespace zt::batch

// Channels of a CSV in CHIRP's layout applied to a memory image, each value judged by the
// rules the field editor of the User ch screen applies, except that frequencies keep whole Hz.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/csv.h"
#include "batch/invocation.h"
#include "core/memory_image.h"
#include "radio/radio_memory.h"

namespace zt::batch {

// A value the import does not take: its record's line, its column's name and why.
struct Refusal {
  int line = 0;
  std::string column;
  std::string reason;
};

struct ChannelImport {
  // The memory the values are judged against, as the editor holds it after the load: its
  // ranges, modes, "Max user ch No." and channel 0.
  RadioMemory judged;
  Judgement judgement;
  // Empty every channel the CSV does not name, channel 0 excepted.
  bool replace = false;
};

// The separator of a channel list, chosen from its header line: of comma, semicolon and tab the
// one that splits it into most of the columns the import reads, else into most fields; comma
// when none splits it at all.
char ChannelListSeparator(std::string_view text);

// Writes the channels of the records (the first is the header line) into `target`, or, when
// any value is refused, returns every refusal and leaves `target` as it was.
std::vector<Refusal> ImportChannels(const ChannelImport& import, const std::vector<CsvRecord>& records,
                                    MemoryImage& target);

}  // namespace zt::batch

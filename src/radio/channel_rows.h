// Rows of channels in the CSV layout `zt5307-batch export` writes (CHIRP's generic layout),
// read into channel entries, each value judged by the rules the field editor of the User ch
// screen applies, except that frequencies keep whole Hz. Both the import of a file and a paste
// of rows on the User ch screen read them here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "radio/chirp_layout.h"
#include "radio/csv.h"
#include "radio/radio_memory.h"

namespace zt {

// The refusals a reader of rows may word in its own way; the rest carry their reason alone.
enum class RowProblem {
  kOther,
  kReceiveRange,   // `hz` lies outside the receive range
  kTransmitRange,  // `hz` lies in no transmit range (nor, with general coverage, the limits)
  kAboveMax,       // `channel` lies above "Max user ch No."
};

// A value that is not taken: its record's line, its column's name and why; the channel when
// the row names one (-1 before it is known).
struct RowRefusal {
  int line = 0;
  std::string column;
  std::string reason;
  RowProblem problem = RowProblem::kOther;
  int channel = -1;
  std::int64_t hz = 0;
};

struct RowJudgement {
  // The memory the values are judged against: its ranges, modes, "Max user ch No." and
  // channel 0.
  RadioView judged;
  bool expert_mode = false;  // channel 0's frequencies may change
  // How the reasons name the two switches that would allow what they refuse.
  std::string_view expert_switch = "--expert";
  std::string_view coverage_switch = "--gene";
};

// How the rows are laid out: whether the first record is a header line naming the columns
// (without one the columns are those export writes, in its order), and the channel of the
// first row when they have no Location column (-1: Location is required).
struct RowLayout {
  bool header = true;
  int first_channel = -1;
};

// The separator of a channel list, chosen from its header line: of comma, semicolon and tab the
// one that splits it into most of the columns the import reads, else into most fields; comma
// when none splits it at all.
char ChannelListSeparator(std::string_view text);

// True when the record names at least two of the columns the rows are read by: a header line.
bool IsChannelHeader(const CsvRecord& record);

// Reads the records as channels into `entries`, in their order; every refusal, and no entries,
// when any value is refused.
std::vector<RowRefusal> ReadChannelRows(const RowJudgement& judgement, const std::vector<CsvRecord>& records,
                                        RowLayout layout, std::vector<ChannelEntry>& entries);

}  // namespace zt

// What every field of the six screens is: its screen, kind, width, alphabet, limits, the rows
// that only expert mode may change, what is shown anew after an edit and its help topic. The
// display, the editing, the help and zt5307-batch read this table instead of deciding by id.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "radio/radio_state.h"

namespace zt {

enum class FieldKind {
  kChannelRx,    // receive frequency of a channel: a blank entry empties the channel
  kChannelTx,    // transmit frequency of a user channel: a blank entry makes it receive only
  kRangeEdge,    // an edge of the receive range (row 0) or of an ITU band (rows 3 to 10)
  kTxRangeEdge,  // an edge of a transmit range: a blank entry removes the range
  kModeChoice,   // a channel's mode, chosen among the indications
  kComment,      // a channel comment, stored in capitals
  kIndication,   // a mode's indication
  kModeEnable,   // a mode's receive or transmit enable bit
  kSetting,      // a setting of the Common screen, as its data table describes it
  kInfoText,     // the information text, stored as typed
};

// The characters a field's value is made of.
enum class Alphabet {
  kFrequency,   // digits, point and blanks
  kComment,     // the comment alphabet
  kIndication,  // the indication alphabet
  kPrintable,   // the printable characters of the settings
  kOptions,     // chosen among options, never typed freely
};

// The limits a value must keep, some of them read from the range tables.
enum class Limits {
  kNone,
  kRxRange,     // the receive range in force
  kItuBand,     // the row's ITU band
  kRangeEdges,  // row 0: the receive edge limits, the bands: the transmit edge limits
  kTxEdges,     // the transmit edge limits
  kSetting,     // those of the Common screen's setting
};

// What an edit of the field can change on its screen, so what is shown anew after it.
enum class Dependents {
  kItself,
  kItsRow,     // a frequency, mode or receive use decides what the rest of the row shows
  kItsColumn,  // an indication decides which of the other modes' indications are duplicates
  kScreen,     // ranges and common settings can change any row
};

// The rows (0-based, inclusive) that only expert mode may change; first > last: none.
struct RowSpan {
  int first = 1;
  int last = 0;
  bool Holds(int row) const { return row >= first && row <= last; }
};

struct FieldSpec {
  int id = 0;
  int screen_code = 0;  // the screen the field lives on (61 to 66)
  FieldKind kind = FieldKind::kSetting;
  int width = 0;   // as wide as the screen templates draw it
  int length = 0;  // the bytes it occupies where it is found; 0: one bit, or as its setting says
  // Channel fields: the offset in the record; range edges: 0 lower, 4 higher; mode enables:
  // the address of the enable byte (one bit per mode).
  int offset = 0;
  Alphabet alphabet = Alphabet::kOptions;
  Limits limits = Limits::kNone;
  bool transmit = false;  // the frequency must also be one the radio may transmit on
  std::string_view name;  // frequencies: what a refusal calls the value
  RowSpan expert_rows;
  Dependents dependents = Dependents::kItself;
  int help_topic = 0;  // the field's entries in the help texts
};

// Every field of the screens, by id.
std::span<const FieldSpec> FieldSpecs();
// The field with that id, or nullptr.
const FieldSpec* FindFieldSpec(int field_id);

// Fields that only expert mode may change (`row` 0-based).
bool IsExpertOnly(int field_id, int row);

// True for the fields of channel 0, the distress channel (any valid mode, no mode rule).
bool IsDistressChannel(const FieldSpec& spec, int row);

// The characters of `alphabet`; `printable` are the settings' printable characters. Empty for
// the frequencies' and the options' alphabets, which are not text.
std::string_view AlphabetChars(Alphabet alphabet, std::string_view printable);

// The limits a typed frequency must keep in field `spec` at `row`: lower and upper Hz, the
// steps per kHz it is stored in and the name a refusal gives it.
struct FrequencyLimits {
  std::int32_t lower = 0;
  std::int32_t upper = 0;
  int steps = 1;
  std::string_view name;
};
FrequencyLimits FrequencyLimitsOf(const FieldSpec& spec, int row, const RadioState& radio);

}  // namespace zt

#include "radio/channel_rows.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "core/command_codes.h"
#include "core/text.h"
#include "radio/emission_comment.h"
#include "radio/field_directory.h"
#include "radio/range_tables.h"
#include "radio/user_channels.h"

namespace zt {

namespace {

// The columns the rows are read by; every other column is left alone.
enum Column { kLocation, kName, kFrequency, kDuplex, kOffset, kMode, kEmission, kComment, kColumnCount };
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {"Location", "Name", "Frequency", "Duplex",
                                                                     "Offset",   "Mode", "Emission",  "Comment"};

using ColumnIndex = std::array<std::optional<std::size_t>, kColumnCount>;

// A field's text quoted in a refusal, its control characters shown as \xNN.
std::string Quoted(std::string_view text) { return "'" + ShownSafely(text) + "'"; }

// What a header line that lacks a column is told it needs.
constexpr std::string_view kExpectedColumns =
    "; the columns expected are Location, Frequency and Mode or Emission (Name, Duplex and Offset as well when"
    " given), in any order and letter case, separated by commas, semicolons or tabs";

std::string MHz(std::int64_t hz) { return FormatMegahertz(hz) + " MHz"; }

bool UsableRange(const RangeEntry& range) { return range.lower > 0 && range.higher > 0 && range.lower <= range.higher; }

// One record on its way to becoming a channel; refusals collect as it is read.
class RecordReader {
 public:
  RecordReader(const RowJudgement& judgement, const ColumnIndex& columns, const CsvRecord& record,
               std::vector<RowRefusal>& refusals)
      : judgement_(judgement), columns_(columns), record_(record), refusals_(refusals) {}

  std::string Field(Column column) const {
    const auto index = columns_[column];
    return index && *index < record_.fields.size() ? record_.fields[*index] : "";
  }
  bool Has(Column column) const { return columns_[column].has_value(); }

  void Refuse(Column column, std::string reason, RowProblem problem = RowProblem::kOther, std::int64_t hz = 0) {
    refusals_.push_back({record_.line, std::string(kColumnNames[column]), std::move(reason), problem, channel_, hz});
    ok_ = false;
  }
  bool Ok() const { return ok_; }

  // The channel the row names in its Location column, or `given` when there is none.
  std::optional<int> Location(int given) {
    int channel = given;
    if (Has(kLocation)) {
      const std::string text = Trim(Field(kLocation));
      channel = -1;
      if (!text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), IsDigit))
        channel = std::stoi(text);
      if (channel < 0 || channel >= data::kUserChannelCount) {
        Refuse(kLocation, Quoted(text) + " is not a channel number from 0 to 160");
        return std::nullopt;
      }
    }
    channel_ = channel;
    if (channel >= data::kUserChannelCount ||
        !LocateField(judgement_.judged.image, code::kUserCh, field::kUserRx, channel).found) {
      Refuse(kLocation,
             "channel " + std::to_string(channel) + " lies above \"Max user ch No.\" (" +
                 std::to_string(MaxUserChannel(judgement_.judged.image)) + ")",
             RowProblem::kAboveMax);
      return std::nullopt;
    }
    return channel;
  }

  // The comment: capitals, 7 characters of the comment alphabet; trailing blanks do not count.
  std::string Name() {
    const std::string name = Upper(TrimRight(Field(kName)));
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (kCommentAlphabet.find(name[i]) != std::string_view::npos) continue;
      // The whole character, also when it takes several bytes in UTF-8.
      std::size_t end = i + 1;
      while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
      Refuse(kName,
             Quoted(name.substr(i, end - i)) + " is not in the comment alphabet (A-Z 0-9 blank ' ( ) * + - / < = > @)");
      return "";
    }
    if (name.size() > static_cast<std::size_t>(ChannelRecord::kCommentLength)) {
      Refuse(kName, Quoted(name) + " is longer than 7 characters");
      return "";
    }
    return name;
  }

  std::optional<std::int64_t> Megahertz(Column column) {
    const std::string text = Field(column);
    const auto hz = ParseMegahertz(text);
    if (!hz)
      Refuse(column, Quoted(Trim(text)) + " is not a frequency in MHz (digits and a full stop, at most 1 Hz fine)");
    return hz;
  }

  // A frequency of a user channel lies in the receive range.
  bool InReceiveRange(Column column, std::int64_t hz, std::string_view what) {
    const RangeEntry& rx = judgement_.judged.radio.rx_range;
    if (!UsableRange(rx)) {
      Refuse(column, "the receive range of the Freq. range screen is not valid, so no frequency fits",
             RowProblem::kReceiveRange, hz);
      return false;
    }
    if (hz < rx.lower || hz > rx.higher) {
      Refuse(column,
             std::string(what) + " " + MHz(hz) + " lies outside the receive range " + FormatMegahertz(rx.lower) +
                 " to " + MHz(rx.higher),
             RowProblem::kReceiveRange, hz);
      return false;
    }
    return true;
  }

  // The transmit frequency, from Duplex and Offset; none for a receive-only channel.
  std::optional<std::optional<std::int64_t>> Transmit(std::int64_t rx_hz) {
    const std::string duplex = Upper(Trim(Field(kDuplex)));
    if (duplex == "OFF") return std::optional<std::int64_t>();
    if (duplex.empty()) return std::optional<std::int64_t>(rx_hz);
    if (duplex != "SPLIT" && duplex != "+" && duplex != "-") {
      Refuse(kDuplex, Quoted(Field(kDuplex)) + " is none of split, off, + and - (or empty: transmit on Frequency)");
      return std::nullopt;
    }
    const auto offset = Megahertz(kOffset);
    if (!offset) return std::nullopt;
    if (duplex == "SPLIT") return std::optional<std::int64_t>(*offset);
    const std::int64_t tx_hz = duplex == "+" ? rx_hz + *offset : rx_hz - *offset;
    if (tx_hz <= 0) {
      Refuse(kOffset, "an offset of " + MHz(*offset) + " below " + MHz(rx_hz) + " leaves no frequency");
      return std::nullopt;
    }
    return std::optional<std::int64_t>(tx_hz);
  }

  bool TransmitAllowed(Column column, std::int64_t hz) {
    if (!InReceiveRange(column, hz, "transmit frequency")) return false;
    if (TxAllowed(judgement_.judged, static_cast<ValueStatus>(hz)) > 0) return true;
    if (judgement_.judged.general_coverage) {
      Refuse(column, "transmit frequency " + MHz(hz) + " lies outside the transmit limits 1.600000 to 29.999999 MHz",
             RowProblem::kTransmitRange, hz);
    } else {
      Refuse(column,
             "transmit frequency " + MHz(hz) + " lies in no transmit range of the Freq. range screen (" +
                 std::string(judgement_.coverage_switch) +
                 " allows 1.6 to 30 MHz; Duplex off makes the channel receive only)",
             RowProblem::kTransmitRange, hz);
    }
    return false;
  }

  // The mode: Emission decides when it is given, else "emission=" in the Comment (what a
  // round trip through CHIRP keeps of it), else CHIRP's Mode.
  std::optional<int> Mode(int channel) {
    Column column = kEmission;
    std::optional<int> mode;
    const std::optional<std::string> commented = EmissionInComment(Field(kComment));
    if (Has(kEmission) && !Trim(Field(kEmission)).empty()) {
      mode = ModeOfEmission(Field(kEmission));
      if (!mode) Refuse(kEmission, Quoted(Trim(Field(kEmission))) + " is none of J3E, R3E, H3E, LSB, J2B, FSK and A1A");
    } else if (commented) {
      column = kComment;
      mode = ModeOfEmission(*commented);
      if (!mode)
        Refuse(kComment, Quoted("emission=" + *commented) + " names none of J3E, R3E, H3E, LSB, J2B, FSK and A1A");
    } else {
      column = kMode;
      if (Trim(Field(kMode)).empty()) {
        Refuse(kMode, "no mode is given (Mode or Emission)");
      } else {
        mode = ModeOfChirpMode(Field(kMode));
        if (!mode)
          Refuse(kMode, Quoted(Trim(Field(kMode))) + " is no mode of this radio (USB, LSB, AM, CW, FSK, RTTY, DIG)");
      }
    }
    if (!mode) return std::nullopt;
    const RadioState& radio = judgement_.judged.radio;
    const std::string& indication = radio.mode_indications[static_cast<std::size_t>(*mode)];
    // The choice on channel 0 offers every valid indication, elsewhere those of modes that receive.
    const std::string& offered = channel == 0 ? radio.indication_list_valid : radio.indication_list_rx;
    bool found = false;
    for (std::size_t at = 0; at + indication.size() <= offered.size() && !found; at += indication.size()) {
      found = offered.compare(at, indication.size(), indication) == 0;
    }
    if (!found) {
      const std::string name(EmissionName(*mode));
      if (radio.mode_use[static_cast<std::size_t>(*mode)] == 0 && channel != 0) {
        Refuse(column, name + " may not receive (Rx DISABLE on the Mode screen)");
      } else {
        Refuse(column, name + " has no valid indication on the Mode screen");
      }
      return std::nullopt;
    }
    return mode;
  }

 private:
  const RowJudgement& judgement_;
  const ColumnIndex& columns_;
  const CsvRecord& record_;
  std::vector<RowRefusal>& refusals_;
  int channel_ = -1;
  bool ok_ = true;
};

bool Blank(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return Trim(f).empty(); });
}

ColumnIndex ReadHeader(const CsvRecord& header, bool location_required, std::vector<RowRefusal>& refusals) {
  ColumnIndex columns;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string name = Upper(Trim(header.fields[i]));
    for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
      if (name != Upper(kColumnNames[c])) continue;
      if (columns[c]) refusals.push_back({header.line, std::string(kColumnNames[c]), "the column appears twice"});
      columns[c] = i;
    }
  }
  for (Column required : {kLocation, kFrequency}) {
    if (required == kLocation && !location_required) continue;
    if (!columns[required])
      refusals.push_back({header.line, std::string(kColumnNames[required]),
                          "the header line has no such column" + std::string(kExpectedColumns)});
  }
  if (!columns[kMode] && !columns[kEmission]) {
    refusals.push_back({header.line, "Mode",
                        "the header line has neither a Mode nor an Emission column" + std::string(kExpectedColumns)});
  }
  return columns;
}

// The columns as export writes them, for rows without a header line.
ColumnIndex ExportColumns() {
  ColumnIndex columns;
  for (std::size_t c = 0; c < kColumnNames.size(); ++c) {
    const auto at = std::find(kChirpColumns.begin(), kChirpColumns.end(), kColumnNames[c]);
    columns[c] = static_cast<std::size_t>(at - kChirpColumns.begin());
  }
  return columns;
}

// How many of the columns the rows are read by the fields of a header line name.
int KnownColumns(const CsvRecord& header) {
  int known = 0;
  for (const std::string& field : header.fields) {
    const std::string name = Upper(Trim(field));
    known += static_cast<int>(std::count_if(kColumnNames.begin(), kColumnNames.end(),
                                            [&](std::string_view column) { return name == Upper(column); }));
  }
  return known;
}

}  // namespace

char ChannelListSeparator(std::string_view text) {
  char chosen = ',';
  std::pair<int, std::size_t> best{0, 1};  // columns known, fields
  for (const char separator : {',', ';', '\t'}) {
    std::vector<CsvRecord> header;
    CsvProblem problem;
    ReadCsv(text, header, problem, separator, 1);
    if (header.empty()) continue;
    const std::pair<int, std::size_t> score{KnownColumns(header.front()), header.front().fields.size()};
    if (score > best) {
      best = score;
      chosen = separator;
    }
  }
  return chosen;
}

bool IsChannelHeader(const CsvRecord& record) { return KnownColumns(record) >= 2; }

std::vector<RowRefusal> ReadChannelRows(const RowJudgement& judgement, const std::vector<CsvRecord>& records,
                                        RowLayout layout, std::vector<ChannelEntry>& entries) {
  entries.clear();
  std::vector<RowRefusal> refusals;
  if (layout.header && records.empty()) {
    refusals.push_back({1, "Location", "the file has no header line"});
    return refusals;
  }
  const ColumnIndex columns =
      layout.header ? ReadHeader(records.front(), layout.first_channel < 0, refusals) : ExportColumns();
  if (!refusals.empty()) return refusals;
  const bool by_location = columns[kLocation].has_value();

  const StoredChannel channel0 = ReadUserChannel(judgement.judged.image, 0);
  std::map<int, int> named;  // channel -> line
  int next_channel = layout.first_channel;
  for (std::size_t r = layout.header ? 1 : 0; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    if (Blank(record)) continue;
    RecordReader reader(judgement, columns, record, refusals);
    const auto location = reader.Location(by_location ? -1 : next_channel++);
    const std::string name = reader.Name();
    const auto rx = reader.Megahertz(kFrequency);
    std::optional<std::optional<std::int64_t>> tx;
    if (rx) tx = reader.Transmit(*rx);
    if (!location) continue;
    const int channel = *location;
    if (auto [it, fresh] = named.emplace(channel, record.line); !fresh) {
      reader.Refuse(kLocation,
                    "channel " + std::to_string(channel) + " is given already on line " + std::to_string(it->second));
      continue;
    }
    const auto mode = reader.Mode(channel);
    if (!rx || !tx) continue;
    // Channel 0 always transmits: the image check gives it 2182.0 kHz when it has no frequency.
    if (channel == 0 && !*tx) {
      reader.Refuse(kDuplex, "channel 0 cannot be receive only");
      continue;
    }
    // Channel 0's frequencies are for experts; a row that leaves them as they are is not an edit.
    if (channel == 0 && !judgement.expert_mode) {
      const bool same = channel0.entry && channel0.entry->rx_hz == *rx && channel0.entry->tx_hz == *tx;
      if (!same) {
        reader.Refuse(kFrequency,
                      "channel 0's frequencies may be changed only with " + std::string(judgement.expert_switch));
        continue;
      }
    }
    const bool rx_ok = reader.InReceiveRange(kFrequency, *rx, "receive frequency");
    const Column tx_column = Trim(reader.Field(kDuplex)).empty() ? kDuplex : kOffset;
    if (rx_ok && *tx) reader.TransmitAllowed(tx_column, **tx);
    if (reader.Ok() && mode) entries.push_back({channel, name, *rx, *tx, *mode});
  }
  if (!refusals.empty()) entries.clear();
  return refusals;
}

}  // namespace zt

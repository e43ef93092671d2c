#include "radio/field_table.h"

#include <algorithm>
#include <limits>

#include "core/command_codes.h"
#include "data/radio_layout.h"
#include "data/refusal_texts.h"
#include "radio/field_directory.h"

namespace zt {

namespace {

using A = Alphabet;
using D = Dependents;
using K = FieldKind;
using L = Limits;

constexpr RowSpan kNoRows{};
constexpr RowSpan kChannelZero{0, 0};  // the distress channel
constexpr RowSpan kEveryRow{0, std::numeric_limits<int>::max()};
// "Cross ch oper.", "ITU ch use" and "Freq.program" of the right Common table.
constexpr RowSpan kExpertCommonRows{12, 14};

constexpr std::string_view kNoName;  // a field that is no frequency
constexpr int kFrequency = data::kFrequencyLength;
constexpr int kHigherEdge = 4;

// id, screen, kind, width, length, offset, alphabet, limits, transmit, name, expert rows,
// dependents, help topic
constexpr FieldSpec kFieldSpecs[] = {
    {field::kUserRx, code::kUserCh, K::kChannelRx, 8, kFrequency, data::kRecordRxOffset, A::kFrequency, L::kRxRange,
     false, data::kNameRxFreq, kChannelZero, D::kItsRow, field::kUserRx},
    {field::kUserMode, code::kUserCh, K::kModeChoice, 3, 1, data::kRecordModeOffset, A::kIndication, L::kNone, false,
     kNoName, kNoRows, D::kItsRow, field::kUserMode},
    {field::kUserComment, code::kUserCh, K::kComment, 7, data::kRecordCommentLength, data::kRecordCommentOffset,
     A::kComment, L::kNone, false, kNoName, kNoRows, D::kItself, field::kUserComment},
    {field::kUserTx, code::kUserCh, K::kChannelTx, 8, kFrequency, data::kRecordTxOffset, A::kFrequency, L::kRxRange,
     true, data::kNameTxFreq, kChannelZero, D::kItself, field::kUserTx},
    {field::kItuFrequency, code::kItuSimpCh, K::kChannelRx, 8, kFrequency, data::kRecordRxOffset, A::kFrequency,
     L::kItuBand, true, data::kNameItuFreq, kNoRows, D::kItsRow, field::kItuFrequency},
    {field::kItuMode, code::kItuSimpCh, K::kModeChoice, 3, 1, data::kRecordModeOffset, A::kIndication, L::kNone, false,
     kNoName, kNoRows, D::kItsRow, field::kItuMode},
    {field::kItuComment, code::kItuSimpCh, K::kComment, 7, data::kRecordCommentLength, data::kRecordCommentOffset,
     A::kComment, L::kNone, false, kNoName, kNoRows, D::kItself, field::kItuComment},
    {field::kLeftLower, code::kFreqRange, K::kRangeEdge, 10, kFrequency, 0, A::kFrequency, L::kRangeEdges, false,
     data::kNameRxEdge, kEveryRow, D::kScreen, field::kLeftLower},
    {field::kLeftHigher, code::kFreqRange, K::kRangeEdge, 10, kFrequency, kHigherEdge, A::kFrequency, L::kRangeEdges,
     false, data::kNameRxEdge, kEveryRow, D::kScreen, field::kLeftHigher},
    {field::kTxLower, code::kFreqRange, K::kTxRangeEdge, 10, kFrequency, 0, A::kFrequency, L::kTxEdges, false,
     data::kNameTxEdge, kEveryRow, D::kScreen, field::kTxLower},
    {field::kTxHigher, code::kFreqRange, K::kTxRangeEdge, 10, kFrequency, kHigherEdge, A::kFrequency, L::kTxEdges,
     false, data::kNameTxEdge, kEveryRow, D::kScreen, field::kTxHigher},
    {field::kModeIndication, code::kMode, K::kIndication, 3, data::kIndicationLength, 0, A::kIndication, L::kNone,
     false, kNoName, kEveryRow, D::kItsColumn, field::kModeIndication},
    {field::kModeRxEnable, code::kMode, K::kModeEnable, 7, 0, data::kModeRxEnableAddress, A::kOptions, L::kNone, false,
     kNoName, kNoRows, D::kItsRow, field::kModeRxEnable},
    {field::kModeTxEnable, code::kMode, K::kModeEnable, 7, 0, data::kModeTxEnableAddress, A::kOptions, L::kNone, false,
     kNoName, kNoRows, D::kItself, field::kModeTxEnable},
    {field::kCommonLeft, code::kCommon, K::kSetting, 10, 0, 0, A::kOptions, L::kSetting, false, kNoName, kNoRows,
     D::kScreen, field::kCommonLeft},
    {field::kCommonRight, code::kCommon, K::kSetting, 10, 0, 0, A::kOptions, L::kSetting, false, kNoName,
     kExpertCommonRows, D::kScreen, field::kCommonRight},
    {field::kInfoText, code::kInfo, K::kInfoText, 32, data::kInfoTextLength, 0, A::kPrintable, L::kNone, false, kNoName,
     kNoRows, D::kItself, field::kInfoText},
};

constexpr int kChannelSteps = 10;  // 100 Hz
constexpr int kRangeSteps = 1000;  // 1 Hz

}  // namespace

std::span<const FieldSpec> FieldSpecs() { return kFieldSpecs; }

const FieldSpec* FindFieldSpec(int field_id) {
  const auto found = std::find_if(std::begin(kFieldSpecs), std::end(kFieldSpecs),
                                  [field_id](const FieldSpec& spec) { return spec.id == field_id; });
  return found == std::end(kFieldSpecs) ? nullptr : &*found;
}

bool IsExpertOnly(int field_id, int row) {
  const FieldSpec* spec = FindFieldSpec(field_id);
  return spec != nullptr && spec->expert_rows.Holds(row);
}

bool IsDistressChannel(const FieldSpec& spec, int row) { return spec.screen_code == code::kUserCh && row == 0; }

std::string_view AlphabetChars(Alphabet alphabet, std::string_view printable) {
  switch (alphabet) {
    case Alphabet::kComment:
      return data::kCommentAlphabet;
    case Alphabet::kIndication:
      return data::kIndicationAlphabet;
    case Alphabet::kPrintable:
      return printable;
    default:
      return {};
  }
}

FrequencyLimits FrequencyLimitsOf(const FieldSpec& spec, int row, const RadioState& radio) {
  switch (spec.limits) {
    case Limits::kRxRange:
      return {radio.rx_range.lower, radio.rx_range.higher, kChannelSteps, spec.name};
    case Limits::kItuBand: {
      const RangeEntry& band = radio.itu_band_ranges[static_cast<std::size_t>(ItuBandOfRow(row))];
      return {band.lower, band.higher, kChannelSteps, spec.name};
    }
    case Limits::kRangeEdges:
      if (row == 0) return {data::kRxEdgeLower, data::kRxEdgeUpper, kRangeSteps, spec.name};
      return {data::kTxEdgeLower, data::kTxEdgeUpper, kRangeSteps, data::kNameBandEdge};
    case Limits::kTxEdges:
      return {data::kTxEdgeLower, data::kTxEdgeUpper, kRangeSteps, spec.name};
    default:
      return {};
  }
}

}  // namespace zt

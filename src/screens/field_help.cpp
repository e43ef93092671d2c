#include "screens/field_help.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/command_codes.h"
#include "core/text.h"
#include "data/help_texts.h"
#include "data/radio_layout.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"
#include "radio/field_text.h"
#include "radio/marine_check.h"
#include "screens/screen_context.h"

namespace zt {
namespace {

std::string FieldDescription(int topic, int row) {
  const auto helps = data::FieldHelps();
  for (int wanted : {row, -1}) {
    const auto found = std::find_if(helps.begin(), helps.end(),
                                    [&](const data::FieldHelp& h) { return h.field_id == topic && h.row == wanted; });
    if (found != helps.end()) return std::string(found->text);
  }
  return "";
}

// The options of an equal-width list, each after a blank.
std::string Options(std::string_view list, std::size_t width) {
  std::string options;
  for (std::size_t at = 0; at < list.size(); at += width) {
    const std::string option = Trim(list.substr(at, width));
    if (!option.empty()) options += " " + option;
  }
  return options;
}

bool Usable(const RangeEntry& range) { return range.lower > 0 && range.higher > 0 && range.lower <= range.higher; }

// A channel frequency is stored in 100 Hz steps: the lowest and highest storable, in kHz.
std::string ChannelLowest(std::int32_t hz) { return KilohertzText((hz + 99) / 100 * 100, 1); }
std::string ChannelHighest(std::int32_t hz) { return KilohertzText(hz / 100 * 100, 1); }

std::string RxAllowed(const ScreenContext& context) {
  const RangeEntry& rx = context.radio.rx_range;
  if (!Usable(rx)) return std::string(data::kNoRxRange);
  return FillIn(data::kAllowedRx, {ChannelLowest(rx.lower), ChannelHighest(rx.higher)});
}

std::string TxAllowed(const ScreenContext& context) {
  if (context.settings.general_coverage) return std::string(data::kAllowedGeneral);
  std::string ranges;
  for (const RangeEntry& range : context.radio.tx_ranges) {
    if (!Usable(range)) continue;
    ranges += (ranges.empty() ? " " : ", ") + KilohertzText(range.lower, 3) + " to " + KilohertzText(range.higher, 3) +
              " kHz";
  }
  if (ranges.empty()) return std::string(data::kAllowedTxNone);
  return FillIn(data::kAllowedTx, {ranges});
}

std::string EdgeLimits(std::int32_t lower, std::int32_t upper) {
  return FillIn(data::kAllowedRange, {KilohertzText(lower, 3) + " kHz", KilohertzText(upper, 3) + " kHz"});
}

// The allowed values of a frequency field now.
void AddFrequencyValues(const ScreenContext& context, const FieldSpec& spec, int row,
                        std::vector<std::string>& paragraphs) {
  const FrequencyLimits limits = FrequencyLimitsOf(spec, row, context.radio);
  switch (spec.limits) {
    case Limits::kRxRange:
      paragraphs.push_back(RxAllowed(context));
      break;
    case Limits::kItuBand:
      if (Usable(RangeEntry{limits.lower, limits.upper})) {
        paragraphs.push_back(FillIn(data::kAllowedBand, {ChannelLowest(limits.lower), ChannelHighest(limits.upper)}));
      }
      break;
    default:
      paragraphs.push_back(EdgeLimits(limits.lower, limits.upper));
      break;
  }
  if (spec.transmit) paragraphs.push_back(TxAllowed(context));
  paragraphs.emplace_back(data::kKeysEntry);
}

void AddSettingValues(int field_id, int row, std::vector<std::string>& paragraphs) {
  const data::CommonSetting* setting = data::FindCommonSetting(field_id, row);
  if (setting == nullptr) return;
  if (setting->option_list != 0) {
    paragraphs.push_back(
        FillIn(data::kAllowedOptions, {Options(data::OptionList(setting->option_list), data::kCommonOptionWidth)}));
    paragraphs.emplace_back(data::kKeysChoice);
  } else {
    const int factor = setting->show == data::SettingShow::kNumberTimes10 ? 10 : 1;
    paragraphs.push_back(FillIn(data::kAllowedRange,
                                {std::to_string(setting->lower * factor), std::to_string(setting->upper * factor)}));
    paragraphs.emplace_back(data::kKeysNumber);
  }
}

// The allowed values and the editing keys of the field.
void AddValuesAndKeys(const ScreenContext& context, const FieldSpec& spec, int row,
                      std::vector<std::string>& paragraphs) {
  const RadioState& radio = context.radio;
  switch (spec.kind) {
    case FieldKind::kChannelRx:
    case FieldKind::kChannelTx:
    case FieldKind::kRangeEdge:
    case FieldKind::kTxRangeEdge:
      AddFrequencyValues(context, spec, row, paragraphs);
      break;
    case FieldKind::kModeChoice: {
      const std::string& list = IsDistressChannel(spec, row) ? radio.indication_list_valid : radio.indication_list_rx;
      paragraphs.push_back(FillIn(data::kAllowedOptions, {Options(list, data::kIndicationLength)}));
      paragraphs.emplace_back(data::kKeysChoice);
      break;
    }
    case FieldKind::kModeEnable:
      paragraphs.push_back(FillIn(data::kAllowedOptions,
                                  {Options(data::OptionList(data::kModeEnableList), data::kModeEnableOptionWidth)}));
      paragraphs.emplace_back(data::kKeysChoice);
      break;
    case FieldKind::kSetting:
      AddSettingValues(spec.id, row, paragraphs);
      break;
    default:  // texts and indications: typed
      paragraphs.emplace_back(data::kKeysEntry);
      break;
  }
}

}  // namespace

std::vector<std::string> FieldHelpParagraphs(const ScreenContext& context, int field_id, int row) {
  std::vector<std::string> paragraphs;
  const FieldSpec* spec = FindFieldSpec(field_id);
  if (spec == nullptr) {
    paragraphs.emplace_back(data::kKeysEntry);
    paragraphs.emplace_back(data::kKeysScreen);
    return paragraphs;
  }
  if (std::string description = FieldDescription(spec->help_topic, row); !description.empty()) {
    paragraphs.push_back(std::move(description));
  }
  AddValuesAndKeys(context, *spec, row, paragraphs);
  // What the channel does on the distress and safety frequencies.
  if (spec->screen_code == code::kUserCh) {
    for (const MarineFinding& finding : CheckMarineChannel(context.image, row))
      paragraphs.push_back("Distress and safety " + SeverityName(finding.severity) + ": " + FindingLine(finding) + ".");
  }
  if (spec->expert_rows.Holds(row)) {
    paragraphs.emplace_back(context.settings.expert_mode ? data::kUnlocked : data::kRestricted);
  }
  // On User ch the channel lists' keys come first, where a help too long for the window is
  // least likely to be cut.
  if (spec->screen_code == code::kUserCh) {
    paragraphs.push_back(std::string(data::kKeysChannelList) + " " + std::string(data::kKeysScreen));
  } else {
    paragraphs.emplace_back(data::kKeysScreen);
  }
  return paragraphs;
}

}  // namespace zt

// set: Common settings written into clone files, each value judged as the Common screen's
// editing judges it, each file written whole or not at all with its previous version kept.
#include <algorithm>

#include "batch/commands.h"
#include "batch/radio_image.h"
#include "core/command_codes.h"
#include "core/text.h"
#include "radio/common_setting_input.h"
#include "radio/field_table.h"
#include "radio/field_text.h"
#include "radio/image_check.h"
#include "radio/screen_labels.h"

namespace zt::batch {

namespace {

// A setting named on the command line, found on the Common screen.
struct Assignment {
  std::string label;  // as the screen shows it
  std::string value;
  int field_id = 0;
  int row = 0;
  const CommonInput* input = nullptr;
  const data::CommonSetting* setting = nullptr;
};

std::string Quoted(std::string_view text) { return "'" + ShownSafely(text) + "'"; }

// The Common screen's row labels with the place of each, in screen order.
struct CommonLabel {
  std::string label;
  int field_id;
  int row;
};

std::vector<CommonLabel> CommonLabels() {
  std::vector<CommonLabel> labels;
  for (const ScreenLabels& screen : LoadScreenLabels()) {
    if (screen.code != code::kCommon) continue;
    for (std::size_t column = 0; column < screen.columns.size(); ++column) {
      for (int row = 0; row < screen.RowCount(); ++row) {
        const int field_id = screen.columns[column].field_id;
        if (data::FindCommonSetting(field_id, row) == nullptr) continue;
        labels.push_back({screen.row_labels[static_cast<std::size_t>(row)][column], field_id, row});
      }
    }
  }
  return labels;
}

// "NAME=VALUE" as an assignment, or the reason it is none.
std::optional<std::string> ReadAssignment(std::string_view text, const std::vector<CommonLabel>& labels,
                                          Assignment& assignment) {
  const std::size_t equals = text.find('=');
  const std::string name = Upper(CollapseBlanks(text.substr(0, equals)));
  for (const CommonLabel& label : labels) {
    if (Upper(label.label) != name) continue;
    assignment = {
        label.label, std::string(text.substr(equals + 1)),       label.field_id,
        label.row,   FindCommonInput(label.field_id, label.row), data::FindCommonSetting(label.field_id, label.row)};
    if (assignment.input == nullptr || assignment.setting == nullptr) break;
    return std::nullopt;
  }
  std::string names;
  for (const CommonLabel& label : labels) names += (names.empty() ? "" : ", ") + label.label;
  return Quoted(CollapseBlanks(text.substr(0, equals))) + " is no setting of the Common screen; they are " + names;
}

// The options of an equal-width list, each after a blank.
std::string Options(std::string_view list) {
  std::string options;
  const auto width = static_cast<std::size_t>(data::kCommonOptionWidth);
  for (std::size_t at = 0; at < list.size(); at += width) {
    const std::string option = Trim(list.substr(at, width));
    if (!option.empty()) options += " " + option;
  }
  return options;
}

// Writes the value into the image as editing does, or says why it is refused.
std::optional<std::string> Apply(const Assignment& assignment, const Judgement& judgement, MemoryImage& image) {
  if (IsExpertOnly(assignment.field_id, assignment.row) && !judgement.expert_mode)
    return "may be changed only with --expert";
  if (assignment.input->IsNumber()) {
    const auto number = ReadSettingNumber(assignment.value, assignment.input->divisor);
    if (auto refusal = NumberRefusal(*assignment.input, *assignment.setting, number))
      return Quoted(Trim(assignment.value)) + ": " + *refusal;
    StoreSettingNumber(image, *assignment.input, *assignment.setting, *number);
  } else {
    const std::string_view offered = OfferedOptions(image, *assignment.input, *assignment.setting);
    const auto index = OptionNamed(offered, assignment.value);
    if (!index) {
      std::string reason = Quoted(Trim(assignment.value)) + " is none of the options:" + Options(offered);
      if (offered != data::OptionList(assignment.setting->option_list))
        reason += " (PROGRAM needs a frequency program: \"Freq.program\" RX ONLY or RX/TX)";
      return reason;
    }
    StoreSettingChoice(image, *assignment.input, *assignment.setting, *index);
  }
  // One setting can put another out of bounds, as after an edit on the screen.
  RepairScanSettings(image);
  return std::nullopt;
}

std::string ShownValue(RadioImage& radio, const Invocation& invocation, const Judgement& judgement,
                       const Assignment& assignment) {
  const FieldSpec* spec = FindFieldSpec(assignment.field_id);
  const int width = spec != nullptr ? spec->width : data::kCommonOptionWidth;
  return Trim(
      FieldText(MemoryOf(radio, invocation, judgement), code::kCommon, assignment.field_id, assignment.row, width));
}

}  // namespace

int RunSet(Invocation& invocation, const Judgement& judgement, const SetRequest& request) {
  const std::vector<CommonLabel> labels = CommonLabels();
  std::vector<Assignment> assignments;
  for (const std::string& text : request.assignments) {
    Assignment assignment;
    if (auto problem = ReadAssignment(text, labels, assignment)) {
      invocation.Error(*problem);
      return exit_status::kUsage;
    }
    assignments.push_back(std::move(assignment));
  }

  CloneFileLoader loader(invocation, judgement);
  int status = exit_status::kSuccess;
  for (const std::string& file : request.files) {
    const std::string shown = ShownSafely(file);
    RadioImage target;
    int blocks_read = 0;
    if (auto failure = loader.Load(file, target, blocks_read)) {
      invocation.Error(ReadFailureText(invocation, *failure));
      if (failure->path != file) return exit_status::kFileOrDevice;
      status = exit_status::kFileOrDevice;
      continue;
    }
    // Writing a file that ends early would add the default image's blocks after its end.
    if (blocks_read < static_cast<int>(target.map.blocks.size())) {
      invocation.Error(ShortFileText(file, blocks_read, target) + ": left as it was");
      status = std::max(status, exit_status::kNegative);
      continue;
    }
    // Values are judged on the memory as the editor holds it after the load; the file's other
    // bytes are written as they are.
    RadioImage judged = target;
    CheckLoaded(judged, invocation, judgement);
    RadioImage before = judged;
    std::vector<std::string> refusals;
    for (const Assignment& assignment : assignments) {
      if (auto refusal = Apply(assignment, judgement, judged.image)) {
        refusals.push_back(shown + ": " + assignment.label + ": " + *refusal);
        continue;
      }
      // The file's own bytes may still refuse what the judged memory takes (an option its
      // repair would have offered): then nothing of this file is written either.
      if (auto refusal = Apply(assignment, judgement, target.image)) {
        refusals.push_back(shown + ": " + assignment.label + ": " + *refusal);
      }
    }
    if (!refusals.empty()) {
      for (const std::string& refusal : refusals) invocation.err << invocation.program_name << ": " << refusal << '\n';
      invocation.Error(shown + " was left as it was");
      status = std::max(status, exit_status::kNegative);
      continue;
    }
    if (request.dry_run) {
      for (const Assignment& assignment : assignments) {
        const std::string old_text = ShownValue(before, invocation, judgement, assignment);
        const std::string new_text = ShownValue(judged, invocation, judgement, assignment);
        if (old_text != new_text)
          invocation.out << shown << ": " << assignment.label << ": " << old_text << " -> " << new_text << '\n';
      }
      continue;
    }
    BackupResult backup;
    if (const int saved = SaveLoaded(target, invocation, file, backup); saved != 0) {
      invocation.Error(SaveFailureText(invocation, file, saved, backup));
      status = exit_status::kFileOrDevice;
    }
  }
  return status;
}

}  // namespace zt::batch

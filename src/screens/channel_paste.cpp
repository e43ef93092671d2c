#include "screens/channel_paste.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/command_codes.h"
#include "core/edit_history.h"
#include "core/text.h"
#include "platform/console.h"
#include "radio/channel_list.h"
#include "radio/channel_rows.h"
#include "radio/csv.h"
#include "radio/field_directory.h"
#include "radio/field_text.h"
#include "radio/image_check.h"
#include "screens/screen_context.h"
#include "screens/screen_radio.h"
#include "screens/sheet.h"

namespace zt {
namespace {

// The wait for the next keys of a paste that has not ended yet (the terminal ends one whose end
// marker is lost after a second without a byte).
constexpr int kPasteGapMs = 50;

// The refusal of a row in the editor's words: the channel and the value in kHz where it is one
// of the frequencies, else the row's line, its column and the reason.
std::string RowRefusalText(const RowRefusal& refusal) {
  const std::string channel = "Ch " + std::to_string(refusal.channel) + ": ";
  switch (refusal.problem) {
    case RowProblem::kTransmitRange:
      return channel + KilohertzText(refusal.hz, 1) + " kHz is outside every transmit range";
    case RowProblem::kReceiveRange:
      return channel + KilohertzText(refusal.hz, 1) + " kHz is outside the receive range";
    case RowProblem::kAboveMax:
      return channel + "nothing moves past Max user ch No.";
    case RowProblem::kOther:
      break;
  }
  const std::string where = refusal.channel >= 0 ? channel : "Line " + std::to_string(refusal.line) + ": ";
  return where + refusal.column + ": " + refusal.reason;
}

// Text of more than one line whose first line holds a separator of CSV.
bool LooksLikeRows(const std::string& text) {
  std::size_t lines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines += Trim(std::string_view(text).substr(start, end - start)).empty() ? 0 : 1;
    start = end + 1;
  }
  const std::string first = text.substr(0, text.find('\n'));
  return lines > 1 && first.find_first_of(",;\t") != std::string::npos;
}

void WriteRows(const ScreenContext& context, Screen& screen, const std::string& text) {
  std::vector<CsvRecord> records;
  CsvProblem problem;
  if (!ReadCsv(text, records, problem, ChannelListSeparator(text)) || records.empty()) {
    SetErrorReason(context.errors, err::kValueNotStored,
                   "Line " + std::to_string(problem.line) + ": " + problem.reason);
    return;
  }
  const int cursor = screen.form.cursor_line - screen.form.heading_lines;
  const RowLayout layout{IsChannelHeader(records.front()), cursor};
  const RowJudgement judgement{RadioOf(context), context.settings.expert_mode, "/EXPERT", "/GENE"};
  std::vector<ChannelEntry> entries;
  const std::vector<RowRefusal> refusals = ReadChannelRows(judgement, records, layout, entries);
  if (!refusals.empty()) {
    SetErrorReason(context.errors, err::kValueNotStored, RowRefusalText(refusals.front()));
    return;
  }
  const Bytes before = context.image.Raw();
  const ListOutcome outcome =
      WriteChannelRows(context.image, RulesOf(context.image, context.settings.expert_mode), entries);
  if (!outcome.Done()) {
    SetErrorReason(context.errors, err::kValueNotStored, outcome.refusal);
    return;
  }
  RepairScanSettings(context.image);
  RecordStep(context.history, before, context.image, EditPlace{code::kUserCh, field::kUserRx, cursor});
  context.errors.said = outcome.message;
  context.screens.marked_channels.clear();
  BuildSheet(context, screen);
}

}  // namespace

bool TakeChannelRows(const ScreenContext& context, Screen& screen, const Key& first) {
  Console& console = context.ui.console;
  std::vector<Key> pasted{first};
  Key after;  // a key typed after the paste
  for (;;) {
    // The keys of the paste that have come; while it has not ended, the rest is on its way.
    Key key = console.ReadKey(0);
    while (key.IsNone() && console.PasteInProgress()) key = console.ReadKey(kPasteGapMs);
    if (key.IsNone()) break;
    if (!console.LastKeyPasted()) {
      after = key;
      break;
    }
    pasted.push_back(key);
  }
  std::string text;
  for (const Key& key : pasted) {
    if (key == keys::kEnter) {
      text += '\n';
    } else if (key.IsCharacter()) {
      text += key.ch;
    }
  }
  auto& replayed = context.widgets.replayed_keys;
  if (LooksLikeRows(text)) {
    WriteRows(context, screen, text);
    if (!after.IsNone()) replayed.push_back(after);
    return true;
  }
  // No rows: the first line goes to the field as it would have, the rest of the paste nowhere.
  for (const Key& key : pasted) {
    replayed.push_back(key);
    if (key == keys::kEnter) break;
  }
  if (!after.IsNone()) replayed.push_back(after);
  return false;
}

}  // namespace zt

#include "screens/channel_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/command_codes.h"
#include "core/edit_history.h"
#include "core/text.h"
#include "data/radio_layout.h"
#include "platform/console.h"
#include "radio/channel_list.h"
#include "radio/field_directory.h"
#include "radio/field_text.h"
#include "radio/image_check.h"
#include "screens/form_editor.h"
#include "screens/screen_access.h"
#include "screens/screen_context.h"
#include "screens/screen_radio.h"
#include "widgets/line_edit.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt {
namespace {

constexpr int kIndicationWidth = data::kIndicationLength;
// Room for a comment (7 characters) or a frequency in kHz to the Hz ("29999.999").
constexpr int kFindLength = 9;

int CursorChannel(const Screen& screen) { return screen.form.cursor_line - screen.form.heading_lines; }

void Refuse(const ScreenContext& context, std::string why) {
  SetErrorReason(context.errors, err::kValueNotStored, std::move(why));
}

// Puts the cursor on the row of `channel`, the column kept, scrolling it into the window.
void GoToRow(const ScreenContext& context, Screen& screen, int channel) {
  ScreenTemplate& form = screen.form;
  form.cursor_line = form.heading_lines + std::clamp(channel, 0, std::max(form.row_count, 1) - 1);
  form.top_row += VerticalScroll(context, form);
}

// Asks on the message line with `prompt` and returns the answer, none after Esc.
std::optional<std::string> Ask(const ScreenContext& context, const std::string& prompt, int length,
                               const std::string& allowed) {
  TextScreen& screen = context.screen;
  const int row = screen.Rows();
  StatusLine(context.ui, 7, 0, prompt);
  screen.SetColours(0, 7);
  screen.Locate(row, static_cast<int>(prompt.size()) + 1);
  std::string text(static_cast<std::size_t>(length), ' ');
  int cursor = 0;
  int first = 1;
  const Key key = LineEdit(context.ui, text, length, length, cursor, first, keys::kNone, allowed);
  screen.SetColours(7, 0);
  screen.SetCursorShape(CursorShape::Hidden);
  if (key == keys::kEsc) return std::nullopt;
  return Trim(text);
}

// A whole frequency in kHz with at most three decimals, as Hz; none for any other text.
std::optional<std::int64_t> KilohertzOf(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  if (std::count(text.begin(), text.end(), '.') > 1 || text == ".") return std::nullopt;
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  if (decimals.size() > 3 || whole.size() > 6) return std::nullopt;
  decimals.resize(3, '0');
  return (whole.empty() ? 0 : std::stoll(whole)) * 1000 + std::stoll(decimals);
}

bool Matches(const MemoryImage& image, int channel, const std::string& wanted) {
  const ChannelRecord record = ChannelRecord::Read(image, UserChannelAddress(channel));
  if (IsEmptyFrequency(record.rx)) return false;
  if (const auto hz = KilohertzOf(wanted)) {
    for (const Bytes* bytes : {&record.rx, &record.tx}) {
      const BcdReading reading = DecodeBcd(*bytes, 0, 99'999'999);
      if (!IsEmptyFrequency(*bytes) && reading.status >= 0 && reading.value == *hz) return true;
    }
    return false;
  }
  return Upper(record.comment).find(Upper(wanted)) != std::string::npos;
}

// The cursor to the next channel after its row that matches the last Find, wrapping around.
void FindNext(const ScreenContext& context, Screen& screen) {
  const std::string& wanted = context.screens.last_find;
  const int max = MaxUserChannel(context.image);
  // A row above "Max user ch No." comes after the last channel: the search goes on from channel 0.
  const int from = std::min(CursorChannel(screen), max);
  for (int step = 1; step <= max + 1; ++step) {
    const int channel = (from + step) % (max + 1);
    if (Matches(context.image, channel, wanted)) {
      GoToRow(context, screen, channel);
      return;
    }
  }
  Refuse(context, "No channel matches " + wanted);
}

void GoTo(const ScreenContext& context, Screen& screen) {
  const auto answer = Ask(context, "Go to ch: ", 3, "0123456789");
  if (!answer || answer->empty()) return;
  const int channel = std::stoi(*answer);
  if (channel > 160) {
    Refuse(context, "There is no channel " + *answer);
    return;
  }
  GoToRow(context, screen, channel);
}

void Find(const ScreenContext& context, Screen& screen) {
  const auto answer = Ask(context, "Find: ", kFindLength, std::string(context.settings.printable_chars));
  if (!answer || answer->empty()) return;
  context.screens.last_find = *answer;
  FindNext(context, screen);
}

// The mode for Set mode, chosen as in the Mode field from the cursor channel's mode: none
// after Esc.
std::optional<int> AskMode(const ScreenContext& context, int cursor_channel, bool with_channel_0) {
  const RadioState& radio = context.radio;
  const std::string& options = with_channel_0 ? radio.indication_list_valid : radio.indication_list_rx;
  const std::uint8_t current = context.image.ReadByte(UserChannelAddress(cursor_channel) + ChannelRecord::kModeOffset);
  std::string value = current < radio.mode_indications.size() ? radio.mode_indications[current] : "";
  value = PadTo(value, kIndicationWidth);
  const std::string prompt = "Set mode: ";
  TextScreen& screen = context.screen;
  StatusLine(context.ui, 7, 0, prompt);
  for (;;) {
    screen.SetColours(0, 7);
    screen.Locate(screen.Rows(), static_cast<int>(prompt.size()) + 1);
    const Key ending = OptionEdit(context.ui, options, kIndicationAlphabet, value, keys::kNone, true);
    screen.SetColours(7, 0);
    if (ending == keys::kEsc) return std::nullopt;
    if (ending != keys::kEnter) continue;
    for (std::size_t m = 0; m < radio.mode_indications.size(); ++m) {
      if (Trim(Upper(radio.mode_indications[m])) == Trim(Upper(value))) return static_cast<int>(m);
    }
    Refuse(context, "No mode is called " + Trim(value));
    return std::nullopt;
  }
}

}  // namespace

bool IsChannelMarked(const ScreenContext& context, int channel) {
  const auto& marks = context.screens.marked_channels;
  return std::binary_search(marks.begin(), marks.end(), channel);
}

void ToggleChannelMark(const ScreenContext& context, const Screen& screen) {
  auto& marks = context.screens.marked_channels;
  const int channel = CursorChannel(screen);
  const auto at = std::lower_bound(marks.begin(), marks.end(), channel);
  if (at != marks.end() && *at == channel) {
    marks.erase(at);
  } else {
    marks.insert(at, channel);
  }
}

void MarkChannel(const ScreenContext& context, int channel) {
  auto& marks = context.screens.marked_channels;
  const auto at = std::lower_bound(marks.begin(), marks.end(), channel);
  if (at == marks.end() || *at != channel) marks.insert(at, channel);
}

void RepeatFind(const ScreenContext& context, Screen& screen) {
  if (context.screens.last_find.empty()) {
    Refuse(context, "Nothing to find again: Find is in the Channel menu (F2)");
    return;
  }
  FindNext(context, screen);
}

void RunChannelCommand(const ScreenContext& context, int code) {
  Screen* found = FindScreen(context, code::kUserCh);
  if (found == nullptr) return;
  Screen& screen = *found;
  if (code == code::kGoToChannel) return GoTo(context, screen);
  if (code == code::kFindChannel) return Find(context, screen);

  const int cursor = CursorChannel(screen);
  auto& marks = context.screens.marked_channels;
  const std::vector<int> channels = marks.empty() ? std::vector<int>{cursor} : marks;
  const ListRules rules = RulesOf(context.image, context.settings.expert_mode);
  MemoryImage& image = context.image;
  const Bytes before = image.Raw();
  ListOutcome outcome;
  switch (code) {
    case code::kInsertChannel:
      outcome = InsertChannel(image, rules, cursor);
      break;
    case code::kDeleteChannels:
      outcome = DeleteChannels(image, rules, channels);
      break;
    case code::kCopyChannels:
      outcome = CopyChannels(image, channels, context.screens.channel_clipboard);
      break;
    case code::kPasteChannels:
      outcome = PasteChannels(image, rules, cursor, context.screens.channel_clipboard);
      break;
    case code::kMoveChannelsUp:
      outcome = MoveChannelsUp(image, rules, channels);
      break;
    case code::kMoveChannelsDown:
      outcome = MoveChannelsDown(image, rules, channels);
      break;
    case code::kSortByRxFrequency:
      outcome = SortChannels(image, rules, marks, SortKey::kRxFrequency);
      break;
    case code::kSortByComment:
      outcome = SortChannels(image, rules, marks, SortKey::kComment);
      break;
    case code::kSetChannelMode: {
      const auto mode = AskMode(context, cursor, channels.front() == 0);
      if (!mode) return;
      outcome = SetChannelMode(RadioOf(context), rules, channels, *mode);
      break;
    }
    case code::kClearChannels:
      outcome = ClearChannels(image, rules, channels);
      break;
    default:
      return;
  }
  if (!outcome.Done()) return Refuse(context, outcome.refusal);
  marks.clear();
  // The same repairs an edit gets: the scan settings, and the tables the channels are judged by.
  RepairScanSettings(image);
  RecordStep(context.history, before, image, EditPlace{code::kUserCh, field::kUserRx, cursor});
  if (outcome.cursor >= 0) GoToRow(context, screen, outcome.cursor);
  context.errors.said = outcome.message;
}

}  // namespace zt

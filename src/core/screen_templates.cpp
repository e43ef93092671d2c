#include "core/screen_templates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "core/text.h"

namespace zt {
namespace {

constexpr std::string_view kTimes = "\xC3\x97";  // the multiplication sign of "0xCD×9"

[[noreturn]] void Malformed(std::string_view what, std::string_view item) {
  throw std::invalid_argument("screen template: " + std::string(what) + " in \"" + std::string(item) + "\"");
}

int ParseCount(std::string_view digits, std::string_view item) {
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 0) Malformed("bad count", item);
  return value;
}

// One token without its quotes or count: "0xHH", "sp" or "#", and how often it repeats.
std::string DecodeToken(std::string_view token, std::string_view item) {
  int count = 1;
  std::string_view base = token;
  if (auto times = token.find(kTimes); times != std::string_view::npos) {
    base = token.substr(0, times);
    count = ParseCount(token.substr(times + kTimes.size()), item);
  }
  char ch = 0;
  if (base == "sp") {
    ch = ' ';
  } else if (base == "#") {
    ch = '#';
  } else if (base.size() == 4 && base.substr(0, 2) == "0x") {
    unsigned value = 0;
    auto [end, error] = std::from_chars(base.data() + 2, base.data() + 4, value, 16);
    if (error != std::errc() || end != base.data() + 4) Malformed("bad character code", item);
    ch = static_cast<char>(value);
  } else {
    Malformed("unknown token", item);
  }
  return std::string(static_cast<std::size_t>(count), ch);
}

// The 20 frame characters and their ASCII stand-ins, in table order.
constexpr std::array<unsigned char, 20> kBoxCharacters = {0xC9, 0xCB, 0xD1, 0xBB, 0xCC, 0xCE, 0xD8, 0xB9, 0xC8, 0xCA,
                                                          0xCF, 0xBC, 0xCD, 0xB3, 0xBA, 0xC7, 0xC4, 0xD7, 0xC5, 0xB6};
constexpr std::string_view kBoxReplacements = "++++++++++++-||+-+++";

// The number a text starts with: an optional sign and the decimal digits after it (0 when there
// are none); whatever follows them is ignored.
int LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

}  // namespace

std::string_view TemplateReader::NextLine() {
  if (AtEnd()) throw std::invalid_argument("screen template: items used up");
  std::size_t end = items_.find('\n', position_);
  if (end == std::string_view::npos) end = items_.size();
  std::string_view line = items_.substr(position_, end - position_);
  position_ = end + 1;
  return line;
}

int TemplateReader::ReadInteger() {
  const std::string_view line = NextLine();
  const std::string trimmed = Trim(line);
  int value = 0;
  auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
    Malformed("not an integer", line);
  return value;
}

std::string TemplateReader::ReadText() { return DecodeTemplateText(NextLine()); }

std::string DecodeTemplateText(std::string_view written) {
  std::string out;
  std::size_t i = 0;
  while (i < written.size()) {
    if (written[i] == ' ') {
      ++i;
    } else if (written[i] == '"') {
      const std::size_t close = written.find('"', i + 1);
      if (close == std::string_view::npos) Malformed("unclosed quote", written);
      out += written.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      std::size_t end = written.find(' ', i);
      if (end == std::string_view::npos) end = written.size();
      out += DecodeToken(written.substr(i, end - i), written);
      i = end;
    }
  }
  return out;
}

int FieldIdFromText(std::string_view text) {
  const std::string id = Trim(Upper(text));
  if (id >= "A" && id <= "Z") return id[0] - 'A' + 10;
  return LeadingNumber(id);
}

std::string BoxToAscii(std::string_view text) {
  std::string out(text);
  for (std::size_t k = 0; k < kBoxCharacters.size(); ++k) {
    for (char& c : out) {
      if (static_cast<unsigned char>(c) == kBoxCharacters[k]) c = kBoxReplacements[k];
    }
  }
  return out;
}

ScreenTemplate LoadScreenTemplate(TemplateReader& reader, int colour_display, SlotLists& lists) {
  ScreenTemplate form;
  // The template counts rows and slots from 1.
  form.top_row = reader.ReadInteger() - 1;
  form.left_column = reader.ReadInteger();
  form.screen_row = reader.ReadInteger();
  form.screen_column = reader.ReadInteger();
  form.window_height = reader.ReadInteger();
  form.window_width = reader.ReadInteger();
  const int cursor_row = reader.ReadInteger();
  form.cursor_slot = reader.ReadInteger() - 1;
  form.heading_lines = reader.ReadInteger();
  form.frozen_columns = reader.ReadInteger();
  form.cursor_line = form.heading_lines + cursor_row - 1;

  form.title_line = reader.ReadText();
  form.heading_line1 = reader.ReadText();
  form.heading_line2 = reader.ReadText();
  form.heading_line3 = reader.ReadText();
  form.bottom_line = reader.ReadText();
  std::string mask = reader.ReadText();
  const std::string id_line = reader.ReadText();
  const std::string stop_line = reader.ReadText();
  form.row_count = reader.ReadInteger();

  lists = SlotLists{};
  // Each run is blanked as it is read, so the next search finds the next run to the right.
  for (std::size_t p = mask.find('#'); p != std::string::npos; p = mask.find('#')) {
    std::size_t w = 0;
    while (p + w < mask.size() && mask[p + w] == '#') mask[p + w++] = ' ';
    lists.columns.push_back(static_cast<int>(p) + 1);
    lists.widths.push_back(static_cast<int>(w));
    lists.field_ids.push_back(FieldIdFromText(p < id_line.size() ? std::string_view(id_line).substr(p, w) : ""));
  }
  for (std::size_t c = 0; c < stop_line.size(); ++c) {
    if (stop_line[c] == '*') lists.stops.push_back(static_cast<int>(c) + 1);
  }
  form.row_pattern = mask;
  form.field_count = static_cast<int>(lists.columns.size());

  if (colour_display == 0) {
    for (std::string* text : {&form.title_line, &form.heading_line1, &form.heading_line2, &form.heading_line3,
                              &form.bottom_line, &form.row_pattern}) {
      *text = BoxToAscii(*text);
    }
  }
  return form;
}

std::vector<std::string> LoadRowLabels(const ScreenTemplate& form, TemplateReader& reader, int colour_display) {
  std::vector<std::string> labels;
  labels.reserve(static_cast<std::size_t>(form.row_count > 0 ? form.row_count : 0));
  for (int r = 1; r <= form.row_count; ++r) {
    std::string label = reader.ReadText();
    labels.push_back(colour_display == 0 ? BoxToAscii(label) : std::move(label));
  }
  return labels;
}

std::vector<FieldSlot> BuildFieldSlots(const ScreenTemplate& form, const SlotLists& lists) {
  auto stop = [&](std::size_t i) { return i < lists.stops.size() ? lists.stops[i] : 0; };
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(form.field_count, 0)), lists.columns.size());
  std::vector<FieldSlot> slots;
  for (std::size_t i = 0; i < count; ++i) {
    slots.push_back({lists.columns[i], lists.widths[i], stop(i), stop(i + 1) + 1, lists.field_ids[i]});
  }
  return slots;
}

Screen LoadScreen(int code, std::string_view items, int colour_display) {
  TemplateReader reader(items);
  SlotLists lists;
  Screen screen;
  screen.code = code;
  screen.form = LoadScreenTemplate(reader, colour_display, lists);
  screen.row_labels = LoadRowLabels(screen.form, reader, colour_display);
  screen.slots = BuildFieldSlots(screen.form, lists);
  return screen;
}

}  // namespace zt

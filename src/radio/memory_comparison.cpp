#include "radio/memory_comparison.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/text.h"
#include "radio/field_coverage.h"
#include "radio/field_listing.h"
#include "radio/radio_memory.h"

namespace zt {

MemoryComparison CompareMemories(RadioView a, RadioView b, bool with_bytes) {
  return CompareMemories(a, b, with_bytes, LoadScreenLabels());
}

MemoryComparison CompareMemories(RadioView a, RadioView b, bool with_bytes, const std::vector<ScreenLabels>& screens) {
  MemoryComparison comparison;
  const std::vector<ShownField> shown_a = ShowEveryPlace(a, screens);
  const std::vector<ShownField> shown_b = ShowEveryPlace(b, screens);
  for (std::size_t i = 0; i < shown_a.size() && i < shown_b.size(); ++i) {
    const ShownField& in_a = shown_a[i];
    const ShownField& in_b = shown_b[i];
    if (!(in_a.located || in_b.located) || in_a.shown == in_b.shown) continue;
    comparison.fields.push_back(
        {in_a.ScreenName(), in_a.RowName(), in_a.ColumnName(), in_a.text, in_b.text, in_a.shown, in_b.shown});
  }
  if (!with_bytes) return comparison;

  ShownBits shown;
  AddShownBits(a.image, screens, shown);
  AddShownBits(b.image, screens, shown);
  const Bytes& raw_a = a.image.Raw();
  const Bytes& raw_b = b.image.Raw();
  for (std::size_t i = 0; i < raw_a.size() && i < raw_b.size(); ++i) {
    if (((raw_a[i] ^ raw_b[i]) & ~shown[i]) == 0) continue;
    comparison.bytes.push_back({a.image.Base() + static_cast<int>(i), raw_a[i], raw_b[i]});
  }
  return comparison;
}

namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Hex(int value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
  return text;
}

// A field the screen shows empty (an unused channel, a setting without a valid entry).
std::string Shown(std::string_view text) {
  std::string trimmed = Trimmed(text);
  return trimmed.empty() ? "(blank)" : trimmed;
}

struct Line {
  std::string place;
  std::string name;
  std::string values;
};

}  // namespace

std::string FieldName(const std::string& heading) {
  if (heading == kNoLabel) return "";
  std::string name = heading.substr(0, heading.find('['));
  name = Trimmed(name);
  if (!name.empty() && name.back() == '.') name.pop_back();
  for (std::size_t i = 1; i < name.size(); ++i) {
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::vector<std::string> ComparisonLines(const MemoryComparison& comparison) {
  std::vector<Line> lines;
  for (const FieldDifference& field : comparison.fields) {
    const std::string row = field.row == kNoLabel ? "" : " " + field.row;
    lines.push_back({field.screen + row, FieldName(field.column), Shown(field.shown_a) + " | " + Shown(field.shown_b)});
  }
  for (const ByteDifference& byte : comparison.bytes) {
    lines.push_back({"Byte " + Hex(byte.address, 4), "", Hex(byte.a, 2) + " | " + Hex(byte.b, 2)});
  }
  // Field names take at least eight columns, so the values of a short list start where those of
  // a list with the longer names of the Common screen would.
  constexpr std::size_t kShortestNameColumn = 8;
  std::size_t place_width = 0;
  std::size_t name_width = 0;
  bool any_name = false;
  for (const Line& line : lines) {
    any_name = any_name || !line.name.empty();
    place_width = std::max(place_width, line.place.size());
    name_width = std::max(name_width, line.name.size());
  }
  std::vector<std::string> out;
  for (const Line& line : lines) {
    std::string text = PadTo(line.place, place_width) + "  ";
    if (any_name) text += PadTo(line.name, std::max(name_width, kShortestNameColumn)) + "  ";
    out.push_back(text + line.values);
  }
  return out;
}

}  // namespace zt

#include "radio/field_listing.h"

#include "platform/cp437.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"
#include "radio/field_text.h"
#include "radio/radio_memory.h"

namespace zt {

namespace {

// Fields that show stored characters as they are: any character there is the user's own.
bool ShowsStoredText(int field_id) {
  const FieldSpec* spec = FindFieldSpec(field_id);
  return spec != nullptr && (spec->kind == FieldKind::kComment || spec->kind == FieldKind::kInfoText);
}

}  // namespace

bool MarkedAsBad(int field_id, const std::string& text) {
  // The empty text is what a setting without a valid entry shows.
  if (text.empty()) return true;
  if (ShowsStoredText(field_id)) return false;
  // "?" marks an out-of-range value, an invalid number or mode, or a replaced indication;
  // none of the alphabets of the shown values holds it.
  return text.find('?') != std::string::npos || text.find('!') != std::string::npos || text.rfind("Er:data", 0) == 0;
}

std::string Cp437ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= 32 && code < 127) {
      out += c;
    } else {
      out += Utf8(Cp437ToUnicode(code));
    }
  }
  return out;
}

std::vector<ShownField> ShowEveryPlace(RadioView memory, const std::vector<ScreenLabels>& screens) {
  std::vector<ShownField> places;
  for (const ScreenLabels& screen : screens) {
    for (int row = 0; row < screen.RowCount(); ++row) {
      for (int column = 0; column < static_cast<int>(screen.columns.size()); ++column) {
        const LabelledColumn& slot = screen.columns[static_cast<std::size_t>(column)];
        ShownField place;
        place.screen = &screen;
        place.column = column;
        place.row = row;
        place.located = LocateField(memory.image, screen.code, slot.field_id, row).found;
        std::string text = FieldText(memory, screen.code, slot.field_id, row, slot.width);
        if (place.located) place.bad = MarkedAsBad(slot.field_id, text);
        // The screen shows at most the field's width; where nothing is drawn it keeps the
        // blanks of the row.
        text.resize(static_cast<std::size_t>(slot.width), ' ');
        place.text = Cp437ToUtf8(text);
        place.shown = std::move(text);
        places.push_back(std::move(place));
      }
    }
  }
  return places;
}

}  // namespace zt

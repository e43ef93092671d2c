// Parsing the built-in screen templates into Screens, and the box-to-ASCII translation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/screen_forms.h"

namespace zt {

// Reads a template's items one by one: one item per line, an integer or a written text.
// Malformed items are defects of the built-in data and throw std::invalid_argument.
class TemplateReader {
 public:
  explicit TemplateReader(std::string_view items) : items_(items) {}
  int ReadInteger();
  std::string ReadText();
  bool AtEnd() const { return position_ >= items_.size(); }

 private:
  std::string_view NextLine();
  std::string_view items_;
  std::size_t position_ = 0;
};

// Turns a written text (tokens 0xHH, 0xHH×n, sp×n, #×n and "literal", separated by blanks)
// into its CP437 characters.
std::string DecodeTemplateText(std::string_view written);

// What the slot table is built from: the '#' runs of the field mask with their field ids,
// and the columns of the stop line's '*' marks.
struct SlotLists {
  std::vector<int> columns;
  std::vector<int> widths;
  std::vector<int> field_ids;
  std::vector<int> stops;
};

// Reads items 1 to 7 of a template (everything but the row labels). With colour_display 0 the
// frame texts and the row pattern come out in ASCII frames.
ScreenTemplate LoadScreenTemplate(TemplateReader& reader, int colour_display, SlotLists& lists);
// Reads the row labels (one per data row).
std::vector<std::string> LoadRowLabels(const ScreenTemplate& form, TemplateReader& reader, int colour_display);
std::vector<FieldSlot> BuildFieldSlots(const ScreenTemplate& form, const SlotLists& lists);

// The field id written over a '#' run: a decimal number, or a letter A to Z for 10 to 35.
int FieldIdFromText(std::string_view text);

// Replaces the CP437 frame characters by '+', '-' and '|'; other characters stay.
std::string BoxToAscii(std::string_view text);

// Parses one template text into its Screen.
Screen LoadScreen(int code, std::string_view items, int colour_display);

}  // namespace zt

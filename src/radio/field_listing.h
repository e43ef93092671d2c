// Every field of the six screens with the text the screen shows for it, named by its screen,
// row and column as a reader finds them there.
#pragma once

#include <string>
#include <vector>

#include "radio/screen_labels.h"

namespace zt {

struct RadioView;

struct ShownField {
  const ScreenLabels* screen = nullptr;
  int column = 0;        // index into screen->columns
  int row = 0;           // 0-based row of the screen
  bool located = false;  // false where the screen has no field (it shows the filler there)
  std::string text;      // as the screen shows it, as wide as the field, in UTF-8
  std::string shown;     // the same in the screens' characters (code page 437)
  bool bad = false;      // shown marked: a "?" mark, "Er:data", a "?" or "!" run, no valid entry

  const std::string& ScreenName() const { return screen->title; }
  const std::string& RowName() const {
    return screen->row_labels[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  const std::string& ColumnName() const { return screen->columns[static_cast<std::size_t>(column)].heading; }
};

// Every place of every screen, in screen order and within a screen row by row, left to right:
// the fields and the places without one. The field texts come from the memory as the screens
// read it; reading changes nothing, so the caller runs the image check first for its repairs.
std::vector<ShownField> ShowEveryPlace(RadioView memory, const std::vector<ScreenLabels>& screens);

// True when the screen shows the text of field `field_id` marked as bad. The texts are those
// of the field display, in the screens' character set.
bool MarkedAsBad(int field_id, const std::string& text);

// The screens' characters (code page 437) in UTF-8.
std::string Cp437ToUtf8(const std::string& text);

}  // namespace zt

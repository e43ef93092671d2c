// The input procedures of field editing, one per kind of field, shared by EditField.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"

namespace zt {

struct ScreenContext;

// One edit in progress: the field, where it lives and the key that started it.
struct FieldEdit {
  const ScreenContext& context;
  const FieldSpec& spec;
  int field_id;
  int row;
  std::string text;  // the shown text; its length is the field's width
  Key key;
  FieldLocation where;

  int Width() const { return static_cast<int>(text.size()); }
};

// Shows "Edit is restricted" (error 79), and that /EXPERT unlocks it, at once.
void RefuseEdit(const ScreenContext& context);
// Shows at once why a typed value was not stored and what would be; the error colours stay
// until the next key.
void RefuseValue(const ScreenContext& context, std::string reason);

// Typing a value into the field: Enter edits the shown text, any other key starts a new value
// (a key outside `allowed` ends the entry at once). Returns the ending key; `text` holds the
// entry, as wide as the field.
Key EnterValue(FieldEdit& edit, std::string& text, const std::string& allowed);

// True for the keys that confirm a choice: Enter, Space, Backspace.
bool ConfirmsChoice(const Key& key);
// Index of the chosen text among the options of `list`, each as wide as the text; 0 when it is
// none of them.
int OptionIndex(std::string_view list, std::string_view chosen);

// One per kind of field (FieldKind).
void EditFrequencyField(FieldEdit& edit);  // channel frequencies and range edges
void EditTextField(FieldEdit& edit);       // comments and the information text
void EditModeChoice(FieldEdit& edit);      // a channel's mode
void EditIndication(FieldEdit& edit);      // a mode's indication
void EditModeEnable(FieldEdit& edit);      // a mode's receive or transmit enable
void EditCommonField(FieldEdit& edit);     // the settings of the Common screen

}  // namespace zt

// The input procedures of field editing, one per kind of field, shared by EditField.
#pragma once

#include <string>
#include <string_view>

#include "radio/field_directory.h"

namespace zt {

struct Program;

// One edit in progress: the field, where it lives and the key that started it.
struct FieldEdit {
  Program& program;
  int field_id;
  int row;
  std::string text;  // the shown text; its length is the field's width
  std::string key;
  FieldLocation where;

  int Width() const { return static_cast<int>(text.size()); }
};

// Shows "Edit is restricted" (error 79), and that /EXPERT unlocks it, at once.
void RefuseEdit(Program& program);
// Shows at once why a typed value was not stored and what would be; the error colours stay
// until the next key.
void RefuseValue(Program& program, std::string reason);

// Typing a value into the field: Enter edits the shown text, any other key starts a new value
// (a key outside `allowed` ends the entry at once). Returns the ending key; `text` holds the
// entry, as wide as the field.
std::string EnterValue(FieldEdit& edit, std::string& text, const std::string& allowed);

// True for the keys that confirm a choice: Enter, Space, Backspace.
bool ConfirmsChoice(const std::string& key);
// Index of the chosen text among the options of `list`, each as wide as the text; 0 when it is
// none of them.
int OptionIndex(std::string_view list, std::string_view chosen);

void EditFrequencyField(FieldEdit& edit);  // 10, 13, 20, 30 to 33
void EditTextField(FieldEdit& edit);       // 12, 22, 60
void EditModeChoice(FieldEdit& edit);      // 11, 21
void EditIndication(FieldEdit& edit);      // 40
void EditModeEnable(FieldEdit& edit);      // 41, 42
void EditCommonField(FieldEdit& edit);     // 50, 51

}  // namespace zt

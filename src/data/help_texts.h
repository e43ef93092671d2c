// The texts of the help window (F1): what each menu item and each field does, and their keys.
// A text is one paragraph; the window wraps it to its width. "{}" marks are filled in order
// with the values the comment names.
#pragma once

#include <span>
#include <string_view>

namespace zt::data {

// A menu's help: `topic` is the menu's topic number, `item` its highlighted item (0: none).
struct MenuHelp {
  int topic;
  int item;
  std::string_view text;
};
std::span<const MenuHelp> MenuHelps();

// A field's help: `row` -1 for every row of the field.
struct FieldHelp {
  int field_id;
  int row;
  std::string_view text;
};
std::span<const FieldHelp> FieldHelps();

constexpr std::string_view kHelpTitle = " Help ";
constexpr std::string_view kHelpCloses = "Any key closes this help.";
constexpr std::string_view kMenuKeys =
    "Keys: arrows move the highlight, Enter or the item's letter picks it, Esc goes back.";

// The port help: the port number and the device it is now, then what to do when it fails.
constexpr std::string_view kPortDevice = "Port #{} is {}.";
// After the port's device when this user may not open it: what to do about it.
constexpr std::string_view kPortRefused = "You may not open it: {}.";
constexpr std::string_view kPortHelp =
    "Set ZT5307_COM1 or ZT5307_COM2 to the device of the cable to choose another one. When the port "
    "cannot be opened (Device unavailable, Permisson denied), check the cable is plugged in and "
    "that you may open the device: the device's owning group gives access, for example dialout.";

// The allowed values of a field.
constexpr std::string_view kAllowedRange = "Allowed: {} to {}.";                 // lowest, highest
constexpr std::string_view kAllowedRx = "Allowed: {} to {} kHz, the Rx range.";  // lowest, highest
constexpr std::string_view kAllowedBand = "Allowed: {} to {} kHz, the ITU band in [Freq. range].";
constexpr std::string_view kAllowedTx = "Allowed: inside a transmit range now in force:{}.";  // the ranges
constexpr std::string_view kAllowedTxNone = "Allowed: no transmit range is in force, so nothing.";
constexpr std::string_view kAllowedGeneral = "Allowed: any frequency 1600 to 29999.999 kHz (/GENE).";
constexpr std::string_view kAllowedOptions = "Options:{}.";  // the options, each after a blank
constexpr std::string_view kNoRxRange = "The Rx range in [Freq. range] is not valid: fix it first.";
constexpr std::string_view kRestricted = "Restricted: start the program with /EXPERT to change it.";
constexpr std::string_view kUnlocked = "Restricted field, unlocked by /EXPERT.";

// The editing keys of each kind of field.
constexpr std::string_view kKeysEntry =
    "Keys: type a new value and press Enter to store it, or Enter to edit the value shown; Esc "
    "abandons; Ins, Home, Left, Right, Del and Backspace edit the line.";
constexpr std::string_view kKeysChoice = "Keys: Space and Backspace step to the next or previous option and store it.";
constexpr std::string_view kKeysNumber =
    "Keys: type the number and press Enter; Space or Backspace puts in the usual value.";
constexpr std::string_view kKeysScreen =
    "Arrows move, PgUp and PgDn page, Home and End go to the first and last row, Ctrl-Z undoes, "
    "Ctrl-Y redoes, F4 goes to the next field marked bad, Esc opens the TOP MENU.";
constexpr std::string_view kKeysChannelList =
    "Channel lists: Ins marks a channel, Shift-Down and Shift-Up extend the marks, F2 opens the "
    "Channel menu for them (or the cursor's channel), F3 finds again; rows pasted in the layout of "
    "zt5307-batch export fill channels.";

}  // namespace zt::data

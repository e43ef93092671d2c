#include "screens/field_help.h"

#include <gtest/gtest.h>

#include "field_edit_fixture.h"
#include "screen_fixture.h"
#include "support/help_window_reader.h"

namespace zt {
namespace {

using testing::EditingFixture;

std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const auto& p : paragraphs) text += p + "\n";
  return text;
}

struct Case {
  int field_id;
  int row;
  bool expert;
  bool general_coverage;
  std::vector<std::string> shows;
};

TEST(FieldHelp, WhatTheFieldIsItsAllowedValuesNowAndItsKeys) {
  const std::vector<Case> cases = {
      {50, 0, false, false, {"Tx meter:", "Options: RF ANT C.", "Space and Backspace step"}},  // a choice
      {50, 3, false, false, {"Max user ch No.:", "Allowed: 1 to 160.", "type the number"}},    // a number
      {50, 12, false, false, {"Allowed: 100 to 200."}},                                        // typed in milliseconds
      {10, 5, false, false, {"Rx freq:", "Allowed: 30.0 to 29999.9 kHz, the Rx range.", "Enter to store it"}},
      {13,
       5,
       false,
       false,
       {"Tx freq:",
        "Allowed: inside a transmit range now in force: 1605.000 to 3999.999 kHz, 4000.000 to "
        "4438.000 kHz, 6200.000 to 6525.000 kHz."}},
      {13, 5, false, true, {"Allowed: any frequency 1600 to 29999.999 kHz (/GENE)."}},
      {10, 0, false, false, {"Restricted: start the program with /EXPERT to change it."}},
      {10, 0, true, false, {"unlocked by /EXPERT"}},
      {20, 0, false, false, {"Allowed: 4000.0 to 4438.0 kHz, the ITU band", "inside a transmit range"}},
      {11, 5, false, false, {"Options: USB R3E AM LSB AFS FSK CW."}},
      {32, 1, false, false, {"Allowed: 1600.000 kHz to 29999.999 kHz.", "Restricted"}},
      {41, 2, false, false, {"Options: DISABLE ENABLE."}},
      {12, 5, false, false, {"Comment:", "Enter to store it", "Esc opens the TOP MENU"}},  // a text
  };
  for (const Case& c : cases) {
    EditingFixture f;
    f.program.settings.expert_mode = c.expert;
    f.program.settings.general_coverage = c.general_coverage;
    const std::string text = Joined(FieldHelpParagraphs(ScreensOf(f.program), c.field_id, c.row));
    for (const std::string& part : c.shows) {
      EXPECT_NE(text.find(part), std::string::npos) << c.field_id << "/" << c.row << " lacks '" << part << "':\n"
                                                    << text;
    }
    EXPECT_EQ(text.find("Restricted") != std::string::npos || text.find("restricted") != std::string::npos,
              IsRestrictedField(c.field_id, c.row))
        << c.field_id << "/" << c.row;
  }
}

TEST(FieldHelp, TheTransmitRangesAreTheOnesInForceNow) {
  EditingFixture f;
  f.SetTxRange(1, 7'000'000, 7'100'000);
  f.Rebuild();
  const std::string text = Joined(FieldHelpParagraphs(ScreensOf(f.program), 13, 5));
  EXPECT_NE(text.find("7000.000 to 7100.000 kHz"), std::string::npos) << text;
  EXPECT_EQ(text.find("4000.000 to 4438.000 kHz"), std::string::npos) << text;
}

TEST(FieldHelp, F1OnAScreenOpensTheWindowAndAnyKeyPutsTheScreenBack) {
  testing::ScreenFixture shown(62);
  shown.Walk({keys::kDown, keys::F(1)});
  EXPECT_NE(testing::HelpWindowText(shown.program.screen).find("Rx freq:"), std::string::npos);

  testing::ScreenFixture f(62);
  f.Walk({keys::kDown});
  const auto before = testing::AllCells(f.program.screen);
  f.Walk({keys::F(1), "5"});  // the 5 closes the help and starts no entry
  EXPECT_TRUE(testing::AllCells(f.program.screen) == before);
  EXPECT_EQ(f.program.menus.path, "62");
}

}  // namespace
}  // namespace zt

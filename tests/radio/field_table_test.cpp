/*
 * Compares the table of field specifications with the screen templates that draw the fields. The
 * templates are loaded through LoadScreen, and each slot's id is then looked up for its screen,
 * its width and its expert lock. The lock is judged against a rule written out here, so the table
 * is not tested against itself. Frequency limits are checked separately, with a RadioState filled
 * in by hand.
 */
#include "radio/field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/command_codes.h"
#include "core/screen_templates.h"
#include "core/text.h"
#include "data/radio_layout.h"
#include "data/screen_templates.h"

namespace zt {
namespace {

std::vector<Screen> TemplateScreens() {
  std::vector<Screen> screens;
  for (const data::ScreenTemplateText& t : data::ScreenTemplateTexts())
    screens.push_back(LoadScreen(t.code, t.items, 1));
  return screens;
}

// Every field the screens draw has its entry, on the screen that draws it, as wide as drawn.
TEST(FieldTable, EveryFieldOfTheScreensHasAnEntryAsWideAsTheTemplateDrawsIt) {
  for (const Screen& screen : TemplateScreens()) {
    // A template that loaded without slots would otherwise pass, since the loop below would have
    // nothing to compare.
    ASSERT_FALSE(screen.slots.empty()) << screen.code;
    for (const FieldSlot& slot : screen.slots) {
      const FieldSpec* spec = FindFieldSpec(slot.field_id);
      // This has to stop the test, as the next checks dereference the pointer.
      ASSERT_NE(spec, nullptr) << "screen " << screen.code << " field " << slot.field_id;
      EXPECT_EQ(spec->screen_code, screen.code) << "field " << slot.field_id;
      EXPECT_EQ(spec->width, slot.width) << "field " << slot.field_id;
    }
  }
  // Ids that belong to no field must give null rather than a neighbouring entry.
  EXPECT_EQ(FindFieldSpec(52), nullptr);
  EXPECT_EQ(FindFieldSpec(0), nullptr);
}

// The expert-only places: channel 0's frequencies, the frequency ranges, the mode indications,
// and on the Common screen "Cross ch oper.", "ITU ch use" and "Freq.program".
bool ExpectedExpertOnly(int screen_code, int field_id, int row) {
  switch (screen_code) {
    case code::kUserCh:
      // Both frequencies are locked on row 0 alone; row 1 and the mode and comment of channel 0
      // stay open.
      return (field_id == 10 || field_id == 13) && row == 0;
    case code::kFreqRange:
      return true;
    case code::kMode:
      return field_id == 40;
    case code::kCommon: {
      static const std::set<std::string> kLocked = {"Cross ch oper.", "ITU ch use", "Freq.program"};
      // A row without a setting gives null and counts as not locked. Labels are trimmed so that
      // padding in the layout data does not matter.
      const data::CommonSetting* setting = data::FindCommonSetting(field_id, row);
      return setting != nullptr && kLocked.count(Trim(setting->label)) == 1;
    }
    default:
      return false;
  }
}

TEST(FieldTable, TheExpertLockHoldsExactlyTheExpertOnlyFields) {
  // Collecting the labels guards against an empty comparison: if the three settings vanished from
  // the screen, the loop would still agree with itself, but this set would come out short.
  std::set<std::string> locked_settings;
  for (const Screen& screen : TemplateScreens()) {
    for (int row = 0; row < screen.form.row_count; ++row) {
      for (const FieldSlot& slot : screen.slots) {
        EXPECT_EQ(IsExpertOnly(slot.field_id, row), ExpectedExpertOnly(screen.code, slot.field_id, row))
            << "screen " << screen.code << " field " << slot.field_id << " row " << row;
        const data::CommonSetting* setting = data::FindCommonSetting(slot.field_id, row);
        if (screen.code == code::kCommon && setting != nullptr && IsExpertOnly(slot.field_id, row)) {
          locked_settings.insert(Trim(setting->label));
        }
      }
    }
  }
  EXPECT_EQ(locked_settings, (std::set<std::string>{"Cross ch oper.", "ITU ch use", "Freq.program"}));
}

// A frequency entry keeps the limits of its place: the receive range, the row's ITU band, the
// edge limits of the receive range or of the transmit ranges.
TEST(FieldTable, FrequencyLimitsComeFromThePlacesRanges) {
  RadioState radio;
  // These values differ from the fixed edge limits expected below, so a mix-up between the two
  // sources shows.
  radio.rx_range = {100'000, 20'000'000};
  radio.itu_band_ranges[0] = {4'000'000, 4'438'000};
  radio.itu_band_ranges[7] = {25'070'000, 25'210'000};
  struct Case {
    int field_id, row;
    std::int32_t lower, upper;
    int steps;
    std::string name;
  };
  // ITU rows come ten to a band, so row 3 belongs to band 0 and row 78 to band 7 (78 / 10). The
  // edges of the ranges themselves ignore the RadioState: row 0 of field 30 keeps 30'000 to
  // 29'999'999 although the receive range is narrower.
  const Case cases[] = {
      {10, 5, 100'000, 20'000'000, 10, "Rx freq"},
      {13, 0, 100'000, 20'000'000, 10, "Tx freq"},
      {20, 3, 4'000'000, 4'438'000, 10, "ITU freq"},
      {20, 78, 25'070'000, 25'210'000, 10, "ITU freq"},
      {30, 0, 30'000, 29'999'999, 1000, "Rx range edge"},
      {31, 4, 1'600'000, 29'999'999, 1000, "ITU band edge"},
      {33, 10, 1'600'000, 29'999'999, 1000, "Tx range edge"},
  };
  for (const auto& c : cases) {
    // Every id in the table needs an entry, because the result is dereferenced at once.
    const FrequencyLimits limits = FrequencyLimitsOf(*FindFieldSpec(c.field_id), c.row, radio);
    EXPECT_EQ(limits.lower, c.lower) << c.field_id << " row " << c.row;
    EXPECT_EQ(limits.upper, c.upper) << c.field_id << " row " << c.row;
    EXPECT_EQ(limits.steps, c.steps) << c.field_id << " row " << c.row;
    EXPECT_EQ(limits.name, c.name) << c.field_id << " row " << c.row;
  }
}

}  // namespace
}  // namespace zt

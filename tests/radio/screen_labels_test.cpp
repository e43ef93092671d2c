// The names of the screens: screen titles, row labels and column headings as the screens show them.
#include "radio/screen_labels.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

const ScreenLabels& ScreenTitled(const std::vector<ScreenLabels>& screens, const std::string& title) {
  for (const ScreenLabels& screen : screens) {
    if (screen.title == title) return screen;
  }
  throw std::runtime_error("no screen " + title);
}

TEST(ScreenLabels, TitlesInMenuOrderWithoutTheirBrackets) {
  std::vector<std::string> titles;
  for (const ScreenLabels& screen : LoadScreenLabels()) titles.push_back(screen.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Common", "User ch", "ITUsimp ch", "Freq. range", "Mode", "Info."}));
}

struct Place {
  std::string screen;
  int row;
  int field_id;
  std::string row_label;
  std::string heading;
};

class LabelOfPlace : public ::testing::TestWithParam<Place> {};

TEST_P(LabelOfPlace, IsWhatTheScreenShowsWithBlanksMadeOne) {
  const Place& p = GetParam();
  static const std::vector<ScreenLabels> screens = LoadScreenLabels();
  const ScreenLabels& screen = ScreenTitled(screens, p.screen);
  std::size_t column = 0;
  while (column < screen.columns.size() && screen.columns[column].field_id != p.field_id) ++column;
  ASSERT_LT(column, screen.columns.size());
  EXPECT_EQ(screen.row_labels.at(static_cast<std::size_t>(p.row)).at(column), p.row_label);
  EXPECT_EQ(screen.columns[column].heading, p.heading);
}

INSTANTIATE_TEST_SUITE_P(
    SixScreens, LabelOfPlace,
    ::testing::Values(Place{"User ch", 12, 10, "12", "Rx FREQ. [kHz]"}, Place{"User ch", 0, 13, "0", "Tx FREQ. [kHz]"},
                      Place{"User ch", 160, 11, "160", "MODE"}, Place{"User ch", 7, 12, "7", "COMMENT"},
                      Place{"ITUsimp ch", 0, 20, "4-1", "Freq. [kHz]"}, Place{"ITUsimp ch", 78, 22, "25-9", "COMMENT"},
                      Place{"Freq. range", 0, 30, "Rx", "lower edge[kHz]"},
                      Place{"Freq. range", 0, 33, "Tx 1st", "higher edge[kHz]"},
                      Place{"Freq. range", 1, 32, "Tx 2nd", "lower edge[kHz]"},
                      Place{"Freq. range", 3, 31, "ITU 4M", "higher edge[kHz]"},
                      Place{"Freq. range", 10, 32, "Tx 11th", "lower edge[kHz]"},
                      Place{"Mode", 0, 40, "J3E", "INDICATION"}, Place{"Mode", 6, 42, "A1A", "Tx"},
                      Place{"Common", 0, 50, "Tx meter", "value"}, Place{"Common", 2, 51, "FSK shift [Hz]", "value"},
                      Place{"Common", 14, 51, "Freq.program", "value"}, Place{"Info.", 0, 60, "value", "value"}));

}  // namespace
}  // namespace zt

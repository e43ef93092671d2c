#include "widgets/help_window.h"

#include <gtest/gtest.h>

#include "support/help_window_reader.h"
#include "support/program_fixture.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using testing::HelpWindowText;
using ProgramFixture = testing::BareProgramFixture;

TEST(HelpWindow, LongTextsAreWrappedInsideTheFrameAndCutAboveTheMessageLineUnderTheClosingLine) {
  ProgramFixture f;
  f.program.screen.Resize(80, 20);
  EXPECT_THROW(ShowHelpWindow(UiOf(f.program), std::vector<std::string>(30, std::string(100, 'w'))), KeysExhausted);
  EXPECT_EQ(f.program.screen.RowText(20), std::string(80, ' '));
  EXPECT_EQ(f.program.screen.TextAt(1, 7, 6), " Help ");
  const std::string text = HelpWindowText(f.program.screen);
  EXPECT_EQ(text.substr(0, 70), std::string(68, 'w') + " w");
  EXPECT_TRUE(text.ends_with(std::string(68, 'w') + " Any key closes this help."))
      << "a cut text still ends with how to close the window: " << text;
}

}  // namespace
}  // namespace zt

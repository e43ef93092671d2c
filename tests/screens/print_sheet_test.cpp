#include "screens/print_sheet.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "screens/screen_fixture.h"
#include "widgets/message_line.h"
#include "widgets/ui.h"

namespace zt::testing {
namespace {

bool IsAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 126 || (static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n'))
      return false;
  }
  return true;
}

TEST(PrintSheet, PrintsTheSheetInAsciiEndingWithOneEmptyLine) {
  ScreenFixture f(62);
  const auto sheet = f.program.screens.sheet;
  EXPECT_EQ(PrintSheet(f.program.screens.sheet, f.test.printer), err::kNone);
  const auto& lines = f.test.printer.lines;
  ASSERT_EQ(lines.size(), sheet.size() + 1);  // every line, and one empty line
  EXPECT_EQ(lines.front(), "+[User ch]------+---------+-----+---------+");
  EXPECT_EQ(lines[3], "+-----+---------+---------+-----+---------+");
  EXPECT_EQ(lines[4].substr(0, 7), "|   0 |");
  EXPECT_EQ(lines[lines.size() - 2], "+-----+---------+---------+-----+---------+");
  EXPECT_EQ(lines.back(), "");
  for (const auto& line : lines) EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
  EXPECT_TRUE(IsAscii(f.test.printer.Output())) << f.test.printer.Output();
  EXPECT_EQ(f.test.printer.Output().substr(f.test.printer.Output().size() - 5), "+\r\n\r\n");
  EXPECT_EQ(f.program.screens.sheet, sheet);  // the sheet keeps its frame characters
  EXPECT_EQ(f.test.printer.jobs, 1);
}

TEST(PrintSheet, StopsAtTheFirstFailedLine) {
  ScreenFixture f(61);
  f.test.printer.fail_at_line = 3;
  f.test.printer.error = err::kOutOfPaper;
  const err::ErrorCode error = PrintSheet(f.program.screens.sheet, f.test.printer);
  EXPECT_EQ(error, err::kOutOfPaper);
  EXPECT_EQ(f.test.printer.lines.size(), 2u);
  ReportError(UiOf(f.program), error);
  ShowFileName(UiOf(f.program));
  EXPECT_TRUE(f.Shows(Rows(25, 25), R"(
{F0:ERROR: Out of paper}                                      ZT-5307(FOR TV-H385VS)
)"));
}

TEST(PrintSheet, FailedJobStartPrintsNothing) {
  struct RefusingPrinter final : Printer {
    err::ErrorCode Begin() override { return err::kDeviceUnavailable; }
    err::ErrorCode PrintLine(const std::string&) override {
      ++lines;
      return err::kNone;
    }
    err::ErrorCode End() override { return err::kNone; }
    int lines = 0;
  } printer;
  ScreenFixture f(61);
  EXPECT_EQ(PrintSheet(f.program.screens.sheet, printer), err::kDeviceUnavailable);
  EXPECT_EQ(printer.lines, 0);
}

TEST(PrintSheet, SucceedingPrintClearsAnOldError) {
  ScreenFixture f(66);
  SetErrorStatus(f.program.errors, err::kFileNotFound);
  ReportError(UiOf(f.program), PrintSheet(f.program.screens.sheet, f.test.printer));
  EXPECT_EQ(GetErrorStatus(f.program.errors), err::kNone);
  EXPECT_EQ(f.test.printer.lines.size(), 5u);
}

}  // namespace
}  // namespace zt::testing

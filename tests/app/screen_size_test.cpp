#include "platform/screen_size.h"

#include <gtest/gtest.h>

#include "app/dispatcher.h"
#include "app/startup.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "support/program_fixture.h"

namespace zt {
namespace {

using testing::ProgramFixture;
using testing::Rows;
using testing::ScreenNotation;
using testing::WholeScreen;

// The message line of an 80-column screen while no error waits.
constexpr std::string_view kFileNameLine = R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)";

struct Resizing : ProgramFixture {
  Resizing() {
    LoadMenus(program.menus);
    program.menus.path = "61";
  }
  void Run() { RunUntilKeysUsed(); }
};

TEST(ScreenSize, AGrownTerminalGetsTheWholeScreenRedrawnAtTheNextStep) {
  Resizing f;
  f.Keys({keys::kEsc, "F"});
  f.Run();
  ASSERT_EQ(f.program.menus.path, "610010");
  f.test.console.SetSize(100, 30);
  f.Keys({keys::kDown});
  f.Run();
  EXPECT_EQ(f.program.screen.Columns(), 100);
  EXPECT_EQ(f.program.screen.Rows(), 30);
  // The menus again, the key acted on as well; the old message line gone, the new one at the bottom.
  EXPECT_TRUE(f.Shows(Rows(1, 8).Columns(1, 43), R"(
 ┌TOP MENU───────────────────────────────┐
 │ {70: }{7F:F}{70:ile  }    {0F:S}creen    {0F:C}lone     {0F:P}rint  │
 ┌────────┐──────────────────────────────┘
 │{70: }{7F:L}{70:oad   }│════════╤════════════╗╔═════════
 │ {0F:S}ave   │        │            ║║ ITEM
 │ {0F:C}ompare│════════╪════════════╣╠═════════
 │ {0F:D}os    │        │  RF        ║║ Indicati
 │ {0F:Q}uit   │ select │            ║║ Narrow f
)"));
  EXPECT_TRUE(f.Shows(Rows(23, 30), R"(







NONAME.RMX                                                                   ZT-5307(FOR TV-H385VS)
)"));
}

TEST(ScreenSize, ATerminalSmallerThan80By20KeepsTheScreenAndItsContents) {
  for (const auto& [columns, rows] : {std::pair{20, 5}, std::pair{79, 19}, std::pair{80, 5}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    Resizing f;
    f.test.console.SetSize(80, 20);
    f.Keys({keys::kEsc});
    f.Run();
    const std::string before = ScreenNotation(f.program.screen, WholeScreen());
    f.test.console.SetSize(columns, rows);
    f.Keys({keys::kRight, keys::kLeft});
    f.Run();
    EXPECT_EQ(f.program.screen.Columns(), 80);
    EXPECT_EQ(f.program.screen.Rows(), 20);
    EXPECT_TRUE(f.Shows(WholeScreen(), before));
  }
}

TEST(ScreenSize, TheMessageLineIsOnTheTerminalsLastRowDownTo20Rows) {
  for (const auto& [rows, message_row] : {std::pair{24, 24}, std::pair{20, 20}, std::pair{5, 20}, std::pair{40, 40}}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    Resizing f;
    f.test.console.SetSize(120, 40);
    f.Keys({keys::kEsc});
    f.Run();
    EXPECT_TRUE(f.Shows(Rows(40, 40).Columns(1, 10), "NONAME.RMX"));
    f.test.console.SetSize(80, rows);
    f.Keys({keys::kEsc});
    f.Run();
    EXPECT_EQ(f.program.screen.Columns(), 80);
    EXPECT_EQ(f.program.screen.Rows(), message_row);
    EXPECT_TRUE(f.Shows(Rows(message_row, message_row), kFileNameLine));
    EXPECT_TRUE(f.Shows(Rows(1, 1), " [ ESC ]..Top Menu"));
  }
}

TEST(ScreenSize, AnErrorOnShowComesBackOnTheNewBottomRow) {
  Resizing f;
  f.program.menus.path = "6100";
  SetErrorStatus(f.program.errors, 53);
  f.Run();  // shows the error, then waits for a key
  ASSERT_TRUE(f.Shows(Rows(25, 25).Columns(1, 21), "{F0:ERROR: File not found}"));
  f.test.console.SetSize(90, 28);
  f.Run();
  EXPECT_TRUE(f.Shows(Rows(28, 28), R"(
{F0:ERROR: File not found}                                              ZT-5307(FOR TV-H385VS)
)"));
  f.Keys({keys::kRight});
  f.Run();
  EXPECT_TRUE(f.Shows(Rows(28, 28), R"(
NONAME.RMX                                                         ZT-5307(FOR TV-H385VS)
)"));
}

// The whole program from start-up on the default image, in the form editor of a screen.
struct ResizingOnAScreen : ProgramFixture {
  ResizingOnAScreen() {
    test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";
    StartUp(program, {});
  }
  void Run() { RunUntilKeysUsed(); }
  // The screen's rows above the message line, as text and attributes.
  std::string Form() const { return ScreenNotation(program.screen, Rows(1, program.screen.Rows() - 1)); }
};

TEST(ScreenSize, TheFormEditorHandsAGrownScreenToTheDispatcherAtOnce) {
  ResizingOnAScreen f;
  for (const ScriptKey& key :
       std::initializer_list<ScriptKey>{keys::kEsc, std::string("S"), std::string("U"), keys::kDown, keys::kDown}) {
    f.test.console.Type(key);
  }
  f.Run();
  ASSERT_EQ(f.program.menus.path, "62");
  const std::string before = f.Form();

  f.test.console.TypeResize(100, 30);  // no key after it
  f.Run();
  EXPECT_EQ(f.program.screen.Rows(), 30);
  EXPECT_TRUE(f.Shows(Rows(30, 30), R"(
NONAME.RMX                                                                   ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(f.program.menus.path, "62");

  // A tiny terminal gets the smallest screen, 80 x 20; the editor goes on where it was, and
  // back at 80 x 25 the form is as it was.
  f.test.console.TypeResize(20, 5);
  f.test.console.Type(keys::kUp);
  f.test.console.Type(keys::kUp);
  f.Run();
  EXPECT_EQ(f.program.screen.Rows(), 20);
  EXPECT_TRUE(f.Shows(Rows(20, 20), kFileNameLine));
  f.test.console.TypeResize(80, 25);
  f.test.console.Type(keys::kDown);
  f.test.console.Type(keys::kDown);
  f.Run();
  EXPECT_TRUE(f.Shows(Rows(1, 24), before));
  EXPECT_TRUE(f.Shows(Rows(25, 25), kFileNameLine));
}

}  // namespace
}  // namespace zt

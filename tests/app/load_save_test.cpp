// Load, Save and Dos as the user reaches them: the File menu, the file selector and the
// dispatcher, on a real directory tree.
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/dispatcher.h"
#include "app/layer_contexts.h"
#include "app/program_clone.h"
#include "clone/clone_file.h"
#include "core/text.h"
#include "files/drives.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "radio/image_check.h"
#include "screens/screen_access.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using testing::ProgramFixture;
using testing::ScreenDump;
using testing::TempTree;

struct FileCommands : ::testing::Test {
  ProgramFixture f;
  TempTree tree;
  Bytes ship1;  // the memory held by ship1.rmx, as the image check leaves it after a load

  FileCommands() {
    f.program.image.LoadMemoryMap(f.program.map);
    LoadMenus(f.program.menus);
    BuildDriveTable(f.program.files);
    f.program.settings.colour_display = 0;
    f.program.menus.path = "61";
    tree.MakeDir("data");
    tree.MakeDir("elsewhere");
    {
      ProgramFixture maker;
      maker.program.image.LoadMemoryMap(maker.program.map);
      for (int a = 0xE000; a <= 0xEFBF; ++a) maker.program.image.WriteByte(a, static_cast<std::uint8_t>(a * 7));
      EXPECT_EQ(zt::SaveFromProgram(maker.program, tree.Path("ship1.rmx")), 0);
      CheckImage(RadioOf(maker.program));
      ship1 = maker.program.image.Raw();
      EXPECT_NE(ship1, Bytes(4032, 0));
    }
    std::string other = tree.Read("ship1.rmx");
    other.replace(0, 8, "21330001");  // the header of another model
    tree.Write("other.rmx", other);
    tree.Enter();
  }
  void Keys(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) f.test.console.Type(key);
  }
  void Downs(int count) {
    for (int i = 0; i < count; ++i) f.test.console.Type(keys::kDown);
  }
  // The main loop until the key script is used up: the screen is then as the user sees it
  // while the program waits for the next key.
  void Run() { f.RunUntilKeysUsed(); }
  const std::string& FileName() const { return f.program.settings.current_file_name; }
  std::string MessageLine() const { return TrimRight(f.Text(25, 1, 57)); }
};

TEST_F(FileCommands, SaveTypedOverTheProposalWritesThatFileHere) {
  Keys({keys::kEsc, "F", "S", "a", "b", keys::kEnter});
  Run();
  EXPECT_EQ(f.program.menus.path, "61");
  ASSERT_TRUE(tree.Exists("AB.RMX"));
  const std::string text = tree.Read("AB.RMX");
  EXPECT_EQ(text.size(), 9082u);
  EXPECT_EQ(text.substr(0, 10), "21320001\r\n");
  EXPECT_EQ(FileName(), "AB.RMX");
  EXPECT_EQ(MessageLine(), "AB.RMX");
  EXPECT_FALSE(f.program.radio.indication_list_all.empty()) << "the image check ran after the save";
}

TEST_F(FileCommands, SaveAcceptingTheProposalKeepsNoname) {
  Keys({keys::kEsc, "F", "S", keys::kEnter});
  Run();
  EXPECT_TRUE(tree.Exists("NONAME.RMX"));
  EXPECT_EQ(FileName(), "NONAME.RMX");
  EXPECT_EQ(MessageLine(), "NONAME.RMX");
}

TEST_F(FileCommands, SaveIntoASubdirectoryFindsItWhateverItsCase) {
  Keys({keys::kEsc, "F", "S", "d", "a", "t", "a", "\\", "n", "e", "w", keys::kEnter});
  Run();
  EXPECT_TRUE(tree.Exists("data/NEW.RMX"));
  EXPECT_EQ(FileName(), "DATA/NEW.RMX");
}

TEST_F(FileCommands, LoadThroughTheListPutsTheWholePathInTheFieldThenLoadsIt) {
  Keys({keys::kEsc, "F", "L"});
  Run();
  EXPECT_TRUE(f.Shows(testing::Rows(2, 4).Columns(10, 56), R"(
+---------------------------------------------+
| FILE: C:*.RMX^                               |
+---------------------------------------------+
)"));

  // Each run starts the Load again: the path still names it.
  Keys({keys::kEnter});
  Run();
  EXPECT_EQ(f.Text(5, 14, 30), "[" + PadTo("C:" + tree.Root() + "/*.RMX", 28) + "]") << ScreenDump(f.program.screen);
  const int rank = tree.ListingRank("ship1.rmx", {"other.rmx", "ship1.rmx"});
  EXPECT_EQ(f.Text(6 + rank, 14, 12), "ship1   .rmx");
  EXPECT_EQ(f.Text(7 - rank, 14, 12), "other   .rmx");

  const std::string path = "C:" + tree.Path("ship1.rmx");
  Keys({keys::kEnter});
  Downs(rank);
  Keys({keys::kEnter});
  Run();
  EXPECT_EQ(f.Text(3, 18, 36), path.size() > 36 ? path.substr(path.size() - 36) : PadTo(path, 36));

  f.program.screens.marked_channels = {3, 4};  // marks on the memory before
  Keys({keys::kEnter});
  Downs(rank);
  Keys({keys::kEnter, keys::kEnter});
  Run();
  EXPECT_TRUE(f.program.screens.marked_channels.empty()) << "marks of the old memory stayed";
  EXPECT_EQ(f.program.menus.path, "61");
  EXPECT_EQ(f.program.image.Raw(), ship1);
  EXPECT_EQ(FileName(), Upper(path));
  EXPECT_EQ(MessageLine(), path.substr(0, 57)) << "the message line spells the path as on disk";
  EXPECT_FALSE(f.program.radio.indication_list_all.empty()) << "the image check ran after the load";
  EXPECT_EQ(f.Text(3, 12, 6), "      ") << "the screen is drawn again over the dialog";
}

TEST_F(FileCommands, ALowerCaseFileLoadsUnderItsUpperCaseNameAndShowsAsOnDisk) {
  Keys({keys::kEsc, "F", "L", keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
        keys::kBackspace, keys::kBackspace, "s", "h", "i", "p", "1", keys::kEnter});
  Run();
  EXPECT_EQ(f.program.image.Raw(), ship1);
  EXPECT_EQ(FileName(), "SHIP1.RMX");
  EXPECT_EQ(MessageLine(), "ship1.rmx");
}

TEST_F(FileCommands, FailedLoadsShowTheirErrorAndKeepTheFileName) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"other", "ERROR: Illegal format file"},
      {"missing", "ERROR: File not found"},
      {"nowhere\\x", "ERROR: Path not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    f.program.menus.path = "61";
    Keys({keys::kEsc, "F", "L"});
    for (int i = 0; i < 7; ++i) Keys({keys::kBackspace});
    f.test.console.TypeText(c.typed);
    Keys({keys::kEnter});
    Run();
    EXPECT_EQ(f.program.menus.path, "61");
    EXPECT_EQ(FileName(), "NONAME.RMX");
    EXPECT_EQ(MessageLine(), c.message);
  }
}

TEST_F(FileCommands, LoadCancelledLeavesEverythingAsItWas) {
  // Showing a screen reads its fields, and reading repairs what the zero-filled memory holds.
  BuildSheet(ScreensOf(f.program), 61);
  const Bytes before = f.program.image.Raw();
  // The list: the two .rmx files, .., data and elsewhere as the search finds them, [-C-].
  Keys({keys::kEsc, "F", "L", keys::kEnter});
  Downs(3 + tree.ListingRank("data", {"data", "elsewhere"}));
  Keys({keys::kEnter, keys::kEsc, keys::kEsc});
  Run();
  EXPECT_EQ(f.program.menus.path, "61");
  EXPECT_EQ(FileName(), "NONAME.RMX");
  EXPECT_EQ(MessageLine(), "NONAME.RMX");
  EXPECT_EQ(f.program.image.Raw(), before);
  EXPECT_EQ(TempTree::Cwd(), tree.Path("data")) << "the list was left in data";
}

TEST_F(FileCommands, DosComesBackHomeRedrawsAndNextStartsWhereTheUserLeft) {
  f.program.settings.shell_directory = tree.Root();
  f.test.shell.during = [&] {
    EXPECT_EQ(f.test.console.suspends(), 1);
    tree.Enter("elsewhere");  // the user's cd, then exit
  };
  tree.Enter("data");
  f.program.screen.PrintAt(12, 12, "left over");
  Keys({keys::kEsc, "F", "D"});
  Run();
  EXPECT_EQ(f.program.menus.path, "61");
  ASSERT_EQ(f.test.shell.calls.size(), 1u);
  EXPECT_EQ(f.test.shell.calls[0].directory, tree.Root());
  EXPECT_EQ(f.test.console.resumes(), 1);
  EXPECT_EQ(TempTree::Cwd(), tree.Path("data"));
  EXPECT_EQ(ScreenDump(f.program.screen).find("left over"), std::string::npos) << "the screen is drawn anew";
  EXPECT_TRUE(f.Shows(testing::Rows(25, 25), R"(
NONAME.RMX                                               ZT-5307(FOR TV-H385VS)
)"));

  f.test.shell.during = nullptr;
  Keys({keys::kEsc, "F", "D"});
  Run();
  ASSERT_EQ(f.test.shell.calls.size(), 2u);
  EXPECT_EQ(f.test.shell.calls[1].directory, tree.Path("elsewhere"));
  EXPECT_EQ(TempTree::Cwd(), tree.Path("data"));
}

}  // namespace
}  // namespace zt

#include "files/directory_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "files/drives.h"
#include "platform/console.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using testing::AsOrdinaryUser;
using ProgramFixture = testing::BareProgramFixture;
using testing::Rows;
using testing::TempTree;

struct BrowserTest : ::testing::Test {
  ProgramFixture f;
  TempTree tree;
  BrowserTest() {
    BuildDriveTable(f.program.files);
    f.program.settings.colour_display = 0;  // ASCII frames read well in a dump
    tree.Write("ship1.rmx");
    tree.Write("SHIP2.RMX");
    tree.Write("notes.txt");
    tree.MakeDir("data");
    tree.Write("data/far.rmx");
    tree.SetTime("ship1.rmx", 2024, 3, 9, 7, 5, 4);
    tree.SetTime("SHIP2.RMX", 1999, 12, 31, 23, 59, 58);
    tree.SetTime("data", 2001, 2, 3, 4, 5, 6);
    tree.Enter();
  }
  void Keys(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) f.test.console.Type(key);
  }
  void Downs(int count) {
    for (int i = 0; i < count; ++i) f.test.console.Type(keys::kDown);
  }
  // The lines of the two .rmx files of the top directory, in the order the search finds them.
  std::vector<std::string> RmxLines() const {
    std::vector<std::string> lines;
    for (const std::string& name : tree.InListingOrder({"ship1.rmx", "SHIP2.RMX"}))
      lines.push_back(name == "ship1.rmx" ? "ship1   .rmx 24-03-09 07:05:04" : "SHIP2   .RMX 99-12-31 23:59:58");
    return lines;
  }
  std::vector<std::string> Lines(const std::string& file_part) {
    std::vector<DirEntry> entries;
    std::string directory;
    GetCurrentDir(directory);
    EXPECT_EQ(ReadDirectory(f.program.files, entries, file_part, directory), err::kNone);
    return EntryLines(entries);
  }
  // The list's window opened at row 5, column 13, with its frame: `rows` rows of `width` cells.
  ::testing::AssertionResult WindowShows(int rows, int width, std::string_view expected) const {
    return f.Shows(Rows(5, 5 + rows + 1).Columns(13, 13 + width + 1), expected);
  }
};

TEST_F(BrowserTest, ListsMatchingFilesParentSubdirectoriesAndDrivesIn8Point3Layout) {
  std::vector<std::string> expected = RmxLines();
  for (const char* line :
       {"..             <DIR>          ", "data           <DIR>  04:05:06", "[-C-]                         "})
    expected.push_back(line);
  EXPECT_EQ(Lines("*.rmx"), expected);
  EXPECT_EQ(Lines("SHIP?.*").size(), 5u);
  EXPECT_EQ(Lines("*.TXT").front().substr(0, 13), "notes   .txt ");
  EXPECT_EQ(Lines("nothing.*").front().substr(0, 2), "..");
}

// No sorting: files, then subdirectories, each in the order the directory search finds them.
TEST_F(BrowserTest, FilesAndSubdirectoriesComeInSearchOrder) {
  const std::vector<std::string> files = {"h.rmx", "G.RMX", "f.rmx", "e.rmx", "D.RMX", "c.rmx", "b.rmx", "A.RMX"};
  const std::vector<std::string> directories = {"zeta", "Yota", "xi", "Wau", "vau", "Upsilon", "tau", "Sigma"};
  tree.MakeDir("order");
  for (const std::string& name : files) tree.Write("order/" + name);
  for (const std::string& name : directories) tree.MakeDir("order/" + name);
  tree.Enter("order");
  const std::vector<std::string> found_files = tree.InListingOrder(files, "order");
  const std::vector<std::string> found_directories = tree.InListingOrder(directories, "order");
  std::vector<std::string> sorted_files = found_files, sorted_directories = found_directories;
  std::sort(sorted_files.begin(), sorted_files.end());
  std::sort(sorted_directories.begin(), sorted_directories.end());
  if (found_files == sorted_files && found_directories == sorted_directories)
    GTEST_SKIP() << "this file system lists names sorted: the order shows nothing";

  std::vector<std::string> expected;
  for (const std::string& name : found_files) expected.push_back(PadTo(name.substr(0, 1), 8) + name.substr(1));
  expected.push_back("..");
  for (const std::string& name : found_directories) expected.push_back(name);
  expected.push_back("[-C-]");
  std::vector<std::string> names;
  for (const std::string& line : Lines("*.RMX")) names.push_back(TrimRight(line.substr(0, 13)));
  EXPECT_EQ(names, expected);
}

TEST_F(BrowserTest, TheRootHasNoParentEntry) {
  ASSERT_EQ(ChangeDir("/"), 0);
  for (const std::string& line : Lines("*.NO-SUCH-FILE")) EXPECT_NE(line.substr(0, 2), "..");
}

TEST_F(BrowserTest, AtMostAHundredEntriesFilesFirst) {
  tree.MakeDir("many");
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) names.push_back("f" + std::to_string(1000 + i) + ".rmx");
  for (const std::string& name : names) tree.Write("many/" + name);
  tree.MakeDir("many/sub");
  tree.Enter("many");
  std::vector<DirEntry> entries;
  ASSERT_EQ(ReadDirectory(f.program.files, entries, "*.RMX", tree.Path("many")), err::kNone);
  ASSERT_EQ(entries.size(), 100u);
  std::vector<std::string> listed;
  for (const DirEntry& e : entries) listed.push_back(e.full_name);
  std::vector<std::string> expected = tree.InListingOrder(names, "many");
  expected.resize(100);
  EXPECT_EQ(listed, expected) << "the first hundred files found; no \"..\", subdirectory or drive";
}

// Names beyond 8.3 keep the columns: the name takes at most 12 cells, "~" marks a cut, and a
// short extension stays at column 9.
TEST_F(BrowserTest, LongNamesAreCutWithAMarkerAndKeepTheColumns) {
  tree.MakeDir("long");
  tree.Enter("long");
  const struct {
    std::string name, shown;
  } cases[] = {
      {"averyverylongname.rmx", "averyve~.rmx"},
      {"eightchr.rmx", "eightchr.rmx"},
      {"ninechars.rmx", "ninecha~.rmx"},
      {"a.b.rmx", "a.b     .rmx"},
      {"backup.rmx.old", "backup.~.old"},
      {"data.backup", "data.backup"},
      {"no-extension-at-all", "no-extensio~"},
      {"README", "README"},
      {".hidden", ".hidden"},
      {"caf\xC3\xA9.rmx", "caf\x82    .rmx"},  // CP437 has the "é"
      {"\xE2\x82\xAC.rmx", "?       .rmx"},    // and no euro sign
  };
  for (const auto& c : cases) tree.Write("long/" + c.name);
  std::vector<DirEntry> entries;
  ReadDirectory(f.program.files, entries, "*.*", tree.Path("long"));
  const std::vector<std::string> lines = EntryLines(entries);
  for (const auto& c : cases) {
    bool found = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].full_name != c.name) continue;
      found = true;
      EXPECT_EQ(lines[i].substr(0, 13), c.shown + std::string(13 - c.shown.size(), ' ')) << c.name;
      EXPECT_EQ(lines[i].size(), 30u) << c.name;
      EXPECT_EQ(lines[i][15], '-') << c.name << ": the date stays in its column";
    }
    EXPECT_TRUE(found) << c.name;
  }
}

TEST_F(BrowserTest, ChooseFromListScrollsItsWindowAndStopsAtBothEnds) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 12; ++i) lines.push_back("line " + std::to_string(100 + i));
  f.program.screen.Locate(5, 13);
  int selection = 0;
  Keys({keys::kUp, keys::kDown, keys::Ctrl('X'), keys::kPgDn, keys::kDown, keys::kDown, keys::kDown, keys::kDown,
        keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  EXPECT_EQ(
      ChooseFromList(UiOf(f.program), f.program.widgets.highlight, selection, "C:/SOME/WHERE/*.RMX", lines, 4, 7, 0),
      keys::kEnter);
  EXPECT_EQ(selection, 11);
  EXPECT_EQ(f.program.screen.CursorRow(), 5);
  EXPECT_EQ(f.program.screen.CursorColumn(), 13);
  EXPECT_TRUE(WindowShows(4, 8, R"(
+[C:/SOM]+
|line 109|
|line 110|
|line 111|
|{70:line 112}|
+--------+
)"));

  Keys({keys::kUp, keys::kUp, keys::kUp, keys::kUp, keys::Ctrl('E'), keys::kEsc});
  EXPECT_EQ(ChooseFromList(UiOf(f.program), f.program.widgets.highlight, selection, "", lines, 4, 7, 0), keys::kEsc);
  EXPECT_EQ(selection, 6);
  EXPECT_TRUE(WindowShows(4, 8, R"(
+--------+
|{70:line 107}|
|line 108|
|line 109|
|line 110|
+--------+
)"));
}

TEST_F(BrowserTest, ShortListsPadTheirWindowWithBlankRows) {
  f.program.screen.Locate(5, 13);
  int selection = 0;
  Keys({keys::kDown, keys::kDown, keys::kEnter});
  EXPECT_EQ(ChooseFromList(UiOf(f.program), f.program.widgets.highlight, selection, "T", {"one", "two"}, 3, 7, 0),
            keys::kEnter);
  EXPECT_EQ(selection, 1);
  EXPECT_TRUE(WindowShows(3, 3, R"(
+[T]+
|one|
|{70:two}|
|   |
+---+
)"));
}

TEST_F(BrowserTest, FileListWalksDirectoriesAndPicksTheWholeName) {
  tree.Write("data/a-long-file-name.rmx");
  f.program.screen.Locate(5, 13);
  // Lines: the two .rmx files, .., data, [-C-]; in data: its two .rmx files, .., [-C-].
  Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter});
  const int rank = tree.ListingRank("a-long-file-name.rmx", {"a-long-file-name.rmx", "far.rmx"}, "data");
  Downs(rank);
  Keys({keys::kEnter});
  std::string drive, directory, file_part = "*.RMX";
  EXPECT_EQ(FileList(FilesOf(f.program), drive, directory, file_part), 0);
  EXPECT_EQ(drive, "C");
  EXPECT_EQ(directory, tree.Path("data"));
  EXPECT_EQ(file_part, "a-long-file-name.rmx");
  EXPECT_EQ(TempTree::Cwd(), tree.Path("data"));
  EXPECT_EQ(f.Text(6 + rank, 14, 13), "a-long-~.rmx ");

  Keys({keys::kDown, keys::kDown, keys::kEnter, keys::kEnter});
  file_part = "*.RMX";
  EXPECT_EQ(FileList(FilesOf(f.program), drive, directory, file_part), 0);
  EXPECT_EQ(directory, tree.Root());
  EXPECT_EQ(file_part, tree.InListingOrder({"ship1.rmx", "SHIP2.RMX"}).front());

  Keys({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  EXPECT_EQ(FileList(FilesOf(f.program), drive, directory, file_part), -1) << "the drive entry lists the drive again";
}

TEST_F(BrowserTest, TheListWindowInTheDialog) {
  f.program.screen.Locate(5, 13);
  Keys({keys::kDown, keys::kEsc});
  std::string drive, directory, file_part = "*.RMX";
  EXPECT_EQ(FileList(FilesOf(f.program), drive, directory, file_part), -1);
  const std::string title = ("C:" + tree.Root() + "/*.RMX").substr(0, 28);
  const std::vector<std::string> files = RmxLines();
  // The title and the order of the two files depend on the tree; the second file is chosen.
  EXPECT_TRUE(WindowShows(10, 30,
                          "+[" + title + "]" + std::string(28 - title.size(), '-') + "+\n|" + files[0] +
                              "|\n|{70:" + files[1] + "}|\n" + R"(|..             <DIR>          |
|data           <DIR>  04:05:06|
|[-C-]                         |
|                              |
|                              |
|                              |
|                              |
|                              |
+------------------------------+
)"));
}

TEST_F(BrowserTest, BrowseReturnsThePickOrThePatternWhereTheUserLeft) {
  Keys({keys::kEnter});
  EXPECT_EQ(BrowseForFile(FilesOf(f.program), "C:*.RMX"),
            "C:" + tree.Path(tree.InListingOrder({"ship1.rmx", "SHIP2.RMX"})[0]));

  Keys({keys::kDown, keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  EXPECT_EQ(BrowseForFile(FilesOf(f.program), tree.Root() + "\\*.RMX"), "C:" + tree.Path("data/*.RMX"));
  EXPECT_EQ(TempTree::Cwd(), tree.Path("data")) << "the directory stays where the user left the list";

  Keys({keys::kEnter});
  EXPECT_EQ(BrowseForFile(FilesOf(f.program), "..\\*.*"),
            "C:" + tree.Path(tree.InListingOrder({"notes.txt", "ship1.rmx", "SHIP2.RMX"})[0]))
      << "relative to where it stands";
}

TEST_F(BrowserTest, BrowseFailuresShowAtOnceAndRestoreTheDirectory) {
  const struct {
    std::string pattern, message;
  } cases[] = {
      {"A:", "ERROR: Device unavailable"},
      {"C:/no/such/place/*.RMX", "ERROR: Path not found"},
      {"nowhere\\*.*", "ERROR: Path not found"},
  };
  for (const auto& c : cases) {
    tree.Enter("data");
    EXPECT_EQ(BrowseForFile(FilesOf(f.program), c.pattern), c.pattern);
    EXPECT_EQ(f.Text(25, 1, static_cast<int>(c.message.size())), c.message) << c.pattern;
    EXPECT_EQ(f.program.errors.message_pending, c.message == "ERROR: Device unavailable" ? 68 : 76);
    EXPECT_EQ(TempTree::Cwd(), tree.Path("data"));
    EXPECT_EQ(f.test.console.KeysLeft(), 0u);
  }
}

// The permission checks need an ordinary user: as root the test runs its scenario as nobody.
TEST_F(BrowserTest, AnUnreadableDirectoryShowsItsErrorAndTheListComesBackOnTheLastGoodOne) {
  tree.MakeDir("closed");
  tree.MakeDir("shut");
  chmod(tree.Root().c_str(), 0755);
  chmod(tree.Path("closed").c_str(), 0311);  // may be entered, not read
  chmod(tree.Path("shut").c_str(), 0);       // may not even be entered
  // Lines: the two .rmx files, .., then closed, data and shut as the search finds them, [-C-].
  const std::vector<std::string> directories = {"closed", "data", "shut"};
  const std::string first_file = RmxLines().front().substr(0, 12);
  const int to_closed = 3 + tree.ListingRank("closed", directories);
  const int to_shut = 3 + tree.ListingRank("shut", directories);
  EXPECT_TRUE(AsOrdinaryUser([&] {
    for (int downs : {to_closed, to_shut}) {
      Downs(downs);
      f.test.console.Type(keys::kEnter);
      f.program.screen.PrintAt(25, 1, std::string(40, ' '));
      f.program.screen.Locate(5, 13);
      std::string drive, directory, file_part = "*.RMX";
      // The screen as the user sees it at the next key wait.
      EXPECT_THROW(FileList(FilesOf(f.program), drive, directory, file_part), KeysExhausted);
      EXPECT_EQ(f.Text(25, 1, 23), "ERROR: Permisson denied");
      EXPECT_EQ(TempTree::Cwd(), tree.Root());
      EXPECT_EQ(f.Text(6, 14, 12), first_file) << "the last good list again";
    }
  }));
}

}  // namespace
}  // namespace zt

#include "files/file_selector.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/text.h"
#include "files/drives.h"
#include "platform/console.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;
using testing::TempTree;

// What the 36-cell field shows of a text with the cursor after its end.
std::string FieldView(const std::string& text) {
  return text.size() > 36 ? text.substr(text.size() - 36) : PadTo(text, 36);
}

struct SelectorTest : ::testing::Test {
  ProgramFixture f;
  TempTree tree;
  SelectorTest() {
    BuildDriveTable(f.program.files);
    f.program.settings.colour_display = 0;  // ASCII frames read well in a dump
    tree.Write("ship1.rmx");
    tree.MakeDir("data");
    tree.Enter();
  }
  void Keys(std::initializer_list<ScriptKey> keys) {
    for (const ScriptKey& key : keys) f.test.console.Type(key);
  }
  // The text of rows `first` to `last`, trailing blanks removed.
  std::string TextRows(int first, int last) const {
    std::string out;
    for (int row = first; row <= last; ++row) out += TrimRight(f.Row(row)) + "\n";
    return out;
  }
};

TEST_F(SelectorTest, AsksInAOneLineWindowWithThePatternInTheField) {
  std::string pattern = "  C:*.RMX ";
  Keys({keys::kEsc});
  EXPECT_EQ(FileSelector(FilesOf(f.program), pattern), 1);
  EXPECT_EQ(pattern, "  C:*.RMX ") << "Esc leaves the name as it was";
  EXPECT_TRUE(f.Shows(testing::Rows(1, 5), R"(

         +---------------------------------------------+
         | FILE: C:*.RMX                               |
         +---------------------------------------------+

)"));
}

TEST_F(SelectorTest, TheProposalWaitsWithTheCursorRightAfterIt) {
  std::string pattern = "NONAME.RMX";
  EXPECT_THROW(FileSelector(FilesOf(f.program), pattern), KeysExhausted);
  EXPECT_TRUE(f.Shows(testing::Rows(2, 4), R"(
         +---------------------------------------------+
         | FILE: NONAME.RMX^                            |
         +---------------------------------------------+
)",
                      "{^:underline}"));
  f.program.widgets.overwrite_mode = true;
  EXPECT_THROW(FileSelector(FilesOf(f.program), pattern), KeysExhausted);
  EXPECT_TRUE(f.Shows(testing::Rows(3, 3), "         | FILE: NONAME.RMX^                            |", "{^:block}"));
}

TEST_F(SelectorTest, ATypedCharacterReplacesTheProposalOtherKeysGoToTheEditor) {
  const struct {
    std::string pattern;
    std::vector<ScriptKey> keys;
    int status;
    std::string result;
  } cases[] = {
      {"NONAME.RMX", {"a", "b", keys::kEnter}, 0, "AB.RMX"},
      {"noname.rmx", {keys::kEnter}, 0, "noname.rmx"},
      {"NONAME.RMX", {keys::kEsc}, 1, "NONAME.RMX"},
      {"NONAME.RMX", {"z", keys::kEnter}, 0, "Z.RMX"},
      {"NONAME.RMX", {"{", keys::kEnter}, 0, "NONAME.RMX{"},  // past "z": typed into the proposal
      {"NONAME.RMX", {" ", "x", keys::kEnter}, 0, "X.RMX"},
      {"NONAME.RMX", {keys::kLeft, "x", keys::kEnter}, 0, "NONAME.RMXX"},
      {"NONAME.RMX", {keys::kBackspace, keys::kEnter}, 0, "NONAME.RMX"},  // ends the editor
      {"C:/DATA/NONAME.RMX", {"n", "e", "w", keys::kEnter}, 0, "NEW.RMX"},
      {"NONAME.RMX.BAK", {"a", keys::kEnter}, 0, "NONAME.RMX.BAKA"},
      {"NONAME.RMXNONAME.RMX", {"a", keys::kEnter}, 0, "NONAME.RMXNONAME.RMXA"},
  };
  for (const auto& c : cases) {
    ProgramFixture fresh;
    for (const ScriptKey& key : c.keys) fresh.test.console.Type(key);
    std::string pattern = c.pattern;
    EXPECT_EQ(FileSelector(FilesOf(fresh.program), pattern), c.status) << c.pattern;
    EXPECT_EQ(pattern, c.status == 0 ? Upper(c.result) : c.result) << c.pattern;
  }
}

TEST_F(SelectorTest, ANameWithoutADotGetsTheExtensionAndSeparatorsBecomeSlashes) {
  const struct {
    std::string typed, result;
  } cases[] = {
      {"data\\new", "DATA/NEW.RMX"}, {"new.txt", "NEW.TXT"}, {"c:\\dir.x\\new", "C:/DIR.X/NEW"},
      {"  ship  ", "SHIP.RMX"},      {"a.", "A."},
  };
  for (const auto& c : cases) {
    ProgramFixture fresh;
    fresh.test.console.TypeText(c.typed);
    fresh.test.console.Type(keys::kEnter);
    std::string pattern;
    EXPECT_EQ(FileSelector(FilesOf(fresh.program), pattern), 0) << c.typed;
    EXPECT_EQ(pattern, c.result);
  }
}

TEST_F(SelectorTest, APatternOpensTheListAndThePickComesBackToTheField) {
  std::string pattern = "C:*.RMX";
  Keys({keys::kEnter, keys::kEnter});
  EXPECT_THROW(FileSelector(FilesOf(f.program), pattern), KeysExhausted);
  const std::string title = ("C:" + tree.Root() + "/*.RMX").substr(0, 28);
  const std::string picked = "C:" + tree.Path("ship1.rmx");
  EXPECT_EQ(TextRows(1, 19),
            "\n"
            "         +---------------------------------------------+\n"
            "         | FILE: " +
                FieldView(picked) +
                "  |\n"
                "         +---------------------------------------------+\n"
                "         |  +[" +
                title + "]" + std::string(28 - title.size(), '-') +
                "+           |\n"
                "         |  |ship1   .rmx " +
                f.Text(6, 27, 17) +
                "|           |\n"
                "         |  |..             <DIR>          |           |\n"
                "         |  |data           <DIR>  " +
                f.Text(8, 36, 8) +
                "|           |\n"
                "         |  |[-C-]                         |           |\n"
                "         |  |                              |           |\n"
                "         |  |                              |           |\n"
                "         |  |                              |           |\n"
                "         |  |                              |           |\n"
                "         |  |                              |           |\n"
                "         |  |                              |           |\n"
                "         |  +------------------------------+           |\n"
                "         |                                             |\n"
                "         +---------------------------------------------+\n"
                "\n");
  EXPECT_EQ(f.program.screen.CursorRow(), 3);
  EXPECT_EQ(f.program.screen.CursorColumn(), 18 + std::min(static_cast<int>(picked.size()), 36));

  pattern = "C:*.RMX";
  Keys({keys::kEnter, keys::kEnter, keys::kEnter});
  EXPECT_EQ(FileSelector(FilesOf(f.program), pattern), 0);
  EXPECT_EQ(pattern, Upper(picked)) << "a second Enter accepts the whole path";
}

TEST_F(SelectorTest, APickedPathLongerThanEightyCharactersIsKeptWhole) {
  const std::string deep = "a-directory-with-a-long-name/and-another-one-below-it/and-one-more-for-good-measure";
  tree.MakeDir(deep);
  tree.Write(deep + "/the-file-at-the-bottom-of-it-all.rmx");
  std::string pattern = "C:" + tree.Path(deep) + "/*.RMX";
  Keys({keys::kEnter, keys::kEnter, keys::kEnd, "x", keys::kEnter});
  EXPECT_EQ(FileSelector(FilesOf(f.program), pattern), 0);
  const std::string expected = Upper("C:" + tree.Path(deep) + "/the-file-at-the-bottom-of-it-all.rmxX");
  EXPECT_GT(expected.size(), 130u);
  EXPECT_EQ(pattern, expected);
}

TEST_F(SelectorTest, EscInTheListKeepsThePatternInTheDirectoryTheUserMovedTo) {
  std::string pattern = "*.RMX";
  Keys({keys::kEnter, keys::kDown, keys::kDown, keys::kEnter, keys::kEsc});
  EXPECT_THROW(FileSelector(FilesOf(f.program), pattern), KeysExhausted);
  const std::string text = "C:" + tree.Path("data") + "/*.RMX";
  EXPECT_EQ(f.Text(3, 18, 36), FieldView(text));
  EXPECT_EQ(TempTree::Cwd(), tree.Path("data"));

  tree.Enter();
  Keys({keys::kEnter, keys::kDown, keys::kDown, keys::kEnter, keys::kEsc, keys::kEsc});
  EXPECT_EQ(FileSelector(FilesOf(f.program), pattern), 1);
  EXPECT_EQ(pattern, "*.RMX");
}

TEST_F(SelectorTest, AFailedBrowseShowsItsErrorAndTheFieldKeepsThePattern) {
  std::string pattern = "A:";
  Keys({keys::kEnter});
  EXPECT_THROW(FileSelector(FilesOf(f.program), pattern), KeysExhausted);
  EXPECT_TRUE(f.Shows(testing::Rows(2, 4), R"(
         +---------------------------------------------+
         | FILE: A:*.*                                 |
         +---------------------------------------------+
)"));
  EXPECT_TRUE(f.Shows(testing::Rows(25, 25), R"(
{70:ERROR: Device unavailable}                                ZT-5307(FOR TV-H385VS)
)"));
  EXPECT_EQ(TempTree::Cwd(), tree.Root());
}

}  // namespace
}  // namespace zt

#include "platform/directory_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text.h"
#include "platform/dos_paths.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using testing::TempTree;

TEST(MatchesPattern, StarAndQuestionMarkIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"SHIP1.RMX", "*.RMX", true},
      {"ship1.rmx", "*.RMX", true},
      {"Ship1.Rmx", "*.rmx", true},
      {"SHIP1.RMX.BAK", "*.RMX", false},
      {"SHIP1.RMXX", "*.RMX", false},
      {"SHIP1.RMX", "SHIP?.RMX", true},
      {"SHIP12.RMX", "SHIP?.RMX", false},
      {"SHIP.RMX", "SHIP?.RMX", false},
      {"A.B.C", "*.C", true},
      {"README", "*.*", true},
      {"README", "READ*.*", true},
      {"README", "*.", true},
      {"README.TXT", "*.", false},
      {"x", "*", true},
      {"", "*", true},
      {"abc", "a*c*", true},
      {"abcd", "a*c", false},
      {"aXbXc", "a*b*c", true},
      {"385VS#01.INI", "385VS#??.INI", true},
      {"new.txt", "NEW.TXT", true},
      {"new.txt", "NEW.TX", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
  }
}

TEST(SearchDirectory, ListsFilesAndDirectoriesUnsortedWithLocalTimes) {
  TempTree tree;
  const std::vector<std::string> names = {"h.rmx", "G.RMX", "f.rmx", "data", "E.TXT", "d.rmx", "c.rmx", "B.RMX"};
  for (const std::string& name : names) {
    if (name == "data") {
      tree.MakeDir(name);
    } else {
      tree.Write(name);
    }
  }
  tree.SetTime("G.RMX", 2024, 3, 9, 7, 5, 4);
  tree.SetTime("data", 1999, 12, 31, 23, 59, 58);
  std::vector<DirectoryEntry> entries;
  ASSERT_EQ(SearchDirectory(tree.Root(), entries), 0);
  std::vector<std::string> listed;
  for (const DirectoryEntry& e : entries) {
    listed.push_back(e.name);
    EXPECT_EQ(e.is_directory, e.name == "data") << e.name;
    const std::vector<int> when{e.year, e.month, e.day, e.hour, e.minute, e.second};
    if (e.name == "G.RMX") {
      EXPECT_EQ(when, (std::vector<int>{2024, 3, 9, 7, 5, 4}));
    }
    if (e.name == "data") {
      EXPECT_EQ(when, (std::vector<int>{1999, 12, 31, 23, 59, 58}));
    }
  }
  EXPECT_EQ(listed, tree.InListingOrder(names)) << "as the system lists the directory, not sorted";
}

TEST(SearchDirectory, LinksCountAsTheirTargetsAndOtherKindsAreLeftOut) {
  TempTree tree;
  tree.Write("real.rmx");
  tree.MakeDir("sub");
  ASSERT_EQ(symlink("real.rmx", tree.Path("link.rmx").c_str()), 0);
  ASSERT_EQ(symlink("sub", tree.Path("linkdir").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tree.Path("dangling.rmx").c_str()), 0);
  ASSERT_EQ(mkfifo(tree.Path("pipe.rmx").c_str(), 0600), 0);
  std::vector<DirectoryEntry> entries;
  ASSERT_EQ(SearchDirectory(tree.Root(), entries), 0);
  std::string listed;
  for (const auto& e : entries) listed += e.name + (e.is_directory ? "/ " : " ");
  std::string expected;
  for (const std::string& name : tree.InListingOrder({"link.rmx", "linkdir", "real.rmx", "sub"}))
    expected += name + (name == "linkdir" || name == "sub" ? "/ " : " ");
  EXPECT_EQ(listed, expected);
}

TEST(SearchDirectory, ReportsMissingAndForbiddenDirectories) {
  TempTree tree;
  std::vector<DirectoryEntry> entries;
  EXPECT_EQ(SearchDirectory(tree.Path("missing"), entries), 76);
  tree.Write("file");
  EXPECT_EQ(SearchDirectory(tree.Path("file"), entries), 76);
  tree.MakeDir("closed");
  chmod(tree.Root().c_str(), 0755);
  chmod(tree.Path("closed").c_str(), 0);
  EXPECT_TRUE(testing::AsOrdinaryUser([&] { EXPECT_EQ(SearchDirectory(tree.Path("closed"), entries), 70); }));
}

TEST(ResolvePathCase, FindsExistingElementsIgnoringCaseExactMatchFirst) {
  TempTree tree;
  tree.MakeDir("Data/Ships");
  tree.Write("Data/Ships/ship1.rmx");
  tree.Write("Data/Ships/SHIP2.RMX");
  tree.Write("Data/Ships/ship2.rmx");
  const std::string root = tree.Root();
  EXPECT_EQ(ResolvePathCase(root + "/DATA/SHIPS/SHIP1.RMX"), root + "/Data/Ships/ship1.rmx");
  EXPECT_EQ(ResolvePathCase(root + "/DATA/SHIPS/SHIP2.RMX"), root + "/Data/Ships/SHIP2.RMX");
  EXPECT_EQ(ResolvePathCase(root + "/data/ships/NEW.RMX"), root + "/Data/Ships/NEW.RMX");
  EXPECT_EQ(ResolvePathCase(root + "/NOPE/SHIPS/SHIP1.RMX"), root + "/NOPE/SHIPS/SHIP1.RMX");
  EXPECT_EQ(ResolvePathCase(root + "/data/"), root + "/Data/");
  EXPECT_EQ(ResolvePathCase("/"), "/");
  tree.Enter("Data");
  EXPECT_EQ(ResolvePathCase("ships/../SHIPS/Ship1.RMX"), "Ships/../Ships/ship1.rmx");
}

// The message line's form of a path: as on disk where it exists, upper case from the first
// element that does not, the drive letter and the separators as typed.
TEST(PathAsOnDisk, SpellsExistingElementsAsOnDiskAndTheRestInUpperCase) {
  TempTree tree;
  tree.MakeDir("Data/Ships");
  tree.Write("Data/Ships/ship1.rmx");
  const std::string root = tree.Root();
  const std::string upper_root = PathAsOnDisk("C:" + Upper(root));
  EXPECT_EQ(upper_root, "C:" + root);
  struct Case {
    std::string typed, shown;
  } cases[] = {
      {"c:" + root + "/DATA/SHIPS/SHIP1.RMX", "C:" + root + "/Data/Ships/ship1.rmx"},
      {"C:" + root + "/data/ships/MINE.RMX", "C:" + root + "/Data/Ships/MINE.RMX"},
      {"C:" + root + "/data/ships/mine.rmx", "C:" + root + "/Data/Ships/MINE.RMX"},
      {"C:" + root + "/nope/ships/ship1.rmx", "C:" + root + "/NOPE/SHIPS/SHIP1.RMX"},
      {root + "\\DATA\\Ships\\SHIP1.RMX", root + "\\Data\\Ships\\ship1.rmx"},
      {"d:/data/ship1.rmx", "D:/DATA/SHIP1.RMX"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathAsOnDisk(c.typed), c.shown) << c.typed;
  tree.Enter("Data");
  EXPECT_EQ(PathAsOnDisk("C:SHIPS/SHIP1.RMX"), "C:Ships/ship1.rmx");
  EXPECT_EQ(PathAsOnDisk("ship1.rmx"), "SHIP1.RMX");
}

}  // namespace
}  // namespace zt

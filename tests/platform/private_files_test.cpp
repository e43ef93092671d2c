/*
 * These tests check where private files end up and who may reach them. PrivateStateFolder picks
 * the state folder from the environment and creates it, and the two write functions put a file at
 * a name that must still be free. Each test works in a temporary tree, points the environment into
 * it where a folder is looked up, and then compares both the returned number and what is on disk.
 * Zero is success, 58 a name already taken and 75 a refused folder.
 */
#include "platform/private_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_tree.h"
#include "support/test_platform.h"

namespace zt {
namespace {

using testing::TempTree;

// Unset, empty and relative values all fall back to .local/state under HOME; only the absolute
// value in the last case is used.
TEST(PrivateStateFolder, FollowsXdgStateHomeOnlyWhenItIsAbsolute) {
  TempTree tree;
  const struct {
    const char* xdg;     // nullptr: unset
    const char* folder;  // below the tree
  } cases[] = {
      {nullptr, "/home/.local/state/zt5307/backups"},
      {"", "/home/.local/state/zt5307/backups"},
      {"relative/state", "/home/.local/state/zt5307/backups"},
      {"@/xdg/", "/xdg/zt5307/backups"},  // @ stands for the tree
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg == nullptr ? "unset" : c.xdg);
    TestPlatform test;
    test.platform.environment["HOME"] = tree.Path("home");
    if (c.xdg != nullptr) {
      std::string xdg = c.xdg;
      // Dropping two characters removes "@/", so "@/xdg/" becomes the tree's own path to "xdg/"
      // with its trailing slash kept.
      if (!xdg.empty() && xdg[0] == '@') xdg = tree.Path(xdg.substr(2));
      test.platform.environment["XDG_STATE_HOME"] = xdg;
    }
    std::string folder;
    ASSERT_EQ(PrivateStateFolder(test.platform, "backups", folder), 0);
    // Compared as paths, not strings, so a doubled separator after "xdg/" makes no difference.
    // substr(1) drops the leading slash because the tree's Path takes relative names.
    EXPECT_EQ(std::filesystem::path(folder), std::filesystem::path(tree.Path(std::string(c.folder).substr(1))));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
}

TEST(WritePrivateFile, NeverReplacesAFileAndLeavesNoTemporaryFile) {
  TempTree tree;
  tree.Write("taken.RMX", "old");
  EXPECT_EQ(WritePrivateFile(tree.Path("taken.RMX"), "new"), 58);
  EXPECT_EQ(tree.Read("taken.RMX"), "old");
  std::string written;
  // "taken.RMX" exists, so the next name tried is "taken-2.RMX": numbering starts at 2, and the
  // name used comes back in `written`.
  ASSERT_EQ(WriteNewPrivateFile(tree.Root(), "taken", "new", written), 0);
  EXPECT_EQ(written, tree.Path("taken-2.RMX"));
  EXPECT_EQ(tree.Read("taken-2.RMX"), "new");
  // The list is exact, so a leftover temporary file would fail here too.
  EXPECT_EQ(tree.Names(), (std::vector<std::string>{"taken-2.RMX", "taken.RMX"}));
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// A state folder is refused, naming it, when it is a link, no folder, or open to others; the
// link's target and the refused folder get nothing.
TEST(PrivateStateFolder, RefusesAFolderThatOthersCouldReadOrChange) {
  const struct {
    const char* name;
    const char* refused;  // below the state folder
    FolderRefusal::Kind kind;
    const char* words;  // the text with the folder shown as P
  } cases[] = {
      {"backups is a link", "zt5307/backups", FolderRefusal::Kind::kLink, "rm P: a link, not a folder"},
      {"zt5307 is a link", "zt5307", FolderRefusal::Kind::kLink, "rm P: a link, not a folder"},
      {"backups is a file", "zt5307/backups", FolderRefusal::Kind::kNotFolder, "rm P: not a folder"},
      {"zt5307 is group-writable", "zt5307", FolderRefusal::Kind::kOpenToOthers, "chmod 700 P: open to others"},
      {"backups is world-writable", "zt5307/backups", FolderRefusal::Kind::kOpenToOthers,
       "chmod 700 P: open to others"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempTree tree;
    const std::string elsewhere = tree.MakeDir("elsewhere");
    tree.MakeDir("state/zt5307");
    const std::string refused = tree.Path("state/" + std::string(c.refused));
    switch (c.kind) {
      case FolderRefusal::Kind::kLink:
        // A link cannot be created over an existing name. The zt5307 case has a real folder there
        // from MakeDir; for backups there is nothing to remove.
        std::filesystem::remove_all(refused);
        std::filesystem::create_directory_symlink(elsewhere, refused);
        break;
      case FolderRefusal::Kind::kNotFolder:
        tree.Write("state/" + std::string(c.refused), "x");
        break;
      default:
        std::filesystem::create_directories(refused);
        // The mode depends on the case's name: one containing "group" gets 0770, the others 0707,
        // so renaming a case can change what it tests. chmod sets the bits exactly, whatever the
        // umask.
        chmod(refused.c_str(), std::string(c.name).find("group") != std::string::npos ? 0770 : 0707);
        break;
    }
    TestPlatform test;
    test.platform.environment["XDG_STATE_HOME"] = tree.Path("state");
    std::string folder;
    FolderRefusal refusal;
    EXPECT_EQ(PrivateStateFolder(test.platform, "backups", folder, &refusal), 75);
    EXPECT_EQ(refusal.kind, c.kind);
    // The refusal names the folder at fault, which may be the parent: for "zt5307 is a link" it is
    // zt5307, although backups was asked for.
    EXPECT_EQ(refusal.path, refused);
    EXPECT_EQ(FolderRefusalText(refusal, "P"), c.words);
    EXPECT_TRUE(tree.Names("elsewhere").empty()) << "nothing is made through a link";
  }
}

// New folders are the user's alone; an existing safe one is taken as it is.
TEST(PrivateStateFolder, MakesItsFoldersForTheUserAlone) {
  testing::TempTree tree;
  TestPlatform test;
  test.platform.environment["XDG_STATE_HOME"] = tree.Path("state");
  std::string folder;
  ASSERT_EQ(PrivateStateFolder(test.platform, "recovery", folder), 0);
  for (const char* path : {"state/zt5307", "state/zt5307/recovery"}) {
    struct stat st {};
    ASSERT_EQ(stat(tree.Path(path).c_str(), &st), 0);
    // The mask drops the file type bits that stat also puts in st_mode, leaving just the
    // permissions.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << path;
  }
  EXPECT_EQ(PrivateStateFolder(test.platform, "recovery", folder), 0);
}

// A link planted at a backup's name is not followed: the name counts as taken.
TEST(WritePrivateFile, NeverFollowsALinkAtItsName) {
  testing::TempTree tree;
  const std::string target = tree.Path("target.RMX");
  // The target does not exist, so the link dangles. A check that follows links would call the name
  // free, and an ordinary creating open would then make target.RMX.
  std::filesystem::create_symlink(target, tree.Path("planted.RMX"));
  EXPECT_EQ(WritePrivateFile(tree.Path("planted.RMX"), "new"), 58);
  std::string written;
  ASSERT_EQ(WriteNewPrivateFile(tree.Root(), "planted", "new", written), 0);
  EXPECT_EQ(written, tree.Path("planted-2.RMX"));
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace zt

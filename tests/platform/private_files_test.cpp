#include "platform/private_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/temp_tree.h"
#include "platform/test_platform.h"

namespace zt {
namespace {

using testing::TempTree;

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
      if (!xdg.empty() && xdg[0] == '@') xdg = tree.Path(xdg.substr(2));
      test.platform.environment["XDG_STATE_HOME"] = xdg;
    }
    std::string folder;
    ASSERT_EQ(PrivateStateFolder(test.platform, "backups", folder), 0);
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
  ASSERT_EQ(WriteNewPrivateFile(tree.Root(), "taken", "new", written), 0);
  EXPECT_EQ(written, tree.Path("taken-2.RMX"));
  EXPECT_EQ(tree.Read("taken-2.RMX"), "new");
  EXPECT_EQ(tree.Names(), (std::vector<std::string>{"taken-2.RMX", "taken.RMX"}));
}

}  // namespace
}  // namespace zt

#include "clone/replaced_file_backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/memory_image.h"
#include "support/temp_tree.h"
#include "support/test_platform.h"

namespace zt {
namespace {

using testing::TempTree;

struct ReplacedFileBackup : ::testing::Test {
  ReplacedFileBackup() {
    image.LoadMemoryMap(map);
    test.platform.environment["XDG_STATE_HOME"] = tree.Path("state");
  }
  std::string Text() const { return CloneFileText(image, map, "2132", "0001"); }
  int Save(const std::string& path, BackupResult& backup) {
    return SaveCloneFileKeepingOld(clone, path, "2132", "0001", backup);
  }
  std::vector<std::string> Backups() const {
    return tree.Exists("state/zt5307/backups") ? tree.Names("state/zt5307/backups") : std::vector<std::string>{};
  }

  TempTree tree;
  TestPlatform test;
  MemoryMap map;
  MemoryImage image;
  CloneContext clone{test.platform, image, map, nullptr};
};

// The old content is kept under the name as spelt on disk, a second one in the same second
// takes -2; the saved file then holds the new memory.
TEST_F(ReplacedFileBackup, KeepsTheOldContentUnderItsNameAndTheTime) {
  tree.Write("Osprey.rmx", "the ship's file");
  BackupResult backup;
  ASSERT_EQ(Save(tree.Path("OSPREY.RMX"), backup), 0);
  EXPECT_EQ(backup.path, tree.Path("state/zt5307/backups/Osprey-20260704-093015.RMX"));
  EXPECT_EQ(tree.Read("state/zt5307/backups/Osprey-20260704-093015.RMX"), "the ship's file");
  EXPECT_EQ(tree.Read("Osprey.rmx"), Text());

  const std::string first_saved = Text();
  image.WriteByte(image.Base(), 0x42);
  ASSERT_EQ(Save(tree.Path("osprey.rmx"), backup), 0);
  EXPECT_EQ(Backups(), (std::vector<std::string>{"Osprey-20260704-093015-2.RMX", "Osprey-20260704-093015.RMX"}));
  EXPECT_EQ(tree.Read("state/zt5307/backups/Osprey-20260704-093015-2.RMX"), first_saved);
  EXPECT_EQ(tree.Read("state/zt5307/backups/Osprey-20260704-093015.RMX"), "the ship's file") << "never touched";
}

// Nothing to keep: no file there, or the same content.
TEST_F(ReplacedFileBackup, NothingIsKeptWhenNothingWouldBeLost) {
  BackupResult backup;
  ASSERT_EQ(Save(tree.Path("NEW.RMX"), backup), 0);
  ASSERT_EQ(Save(tree.Path("NEW.RMX"), backup), 0);
  EXPECT_TRUE(backup.path.empty());
  EXPECT_TRUE(Backups().empty());
}

// A backup that cannot be made stops the save: the old file stays as it was.
TEST_F(ReplacedFileBackup, AFailedBackupLeavesTheFileAsItWas) {
  tree.Write("SHIP.RMX", "old");
  tree.MakeDir("state/zt5307");
  chmod(tree.Path("state/zt5307").c_str(), 0770);
  BackupResult backup;
  EXPECT_EQ(Save(tree.Path("SHIP.RMX"), backup), 75);
  EXPECT_EQ(backup.status, 75);
  EXPECT_EQ(backup.refusal.kind, FolderRefusal::Kind::kOpenToOthers);
  EXPECT_EQ(backup.path, tree.Path("state/zt5307"));
  EXPECT_EQ(tree.Read("SHIP.RMX"), "old");
  EXPECT_FALSE(tree.Exists("state/zt5307/backups"));
}

}  // namespace
}  // namespace zt

#include "files/drives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/program_fixture.h"
#include "support/temp_tree.h"

namespace zt {
namespace {

using ProgramFixture = testing::BareProgramFixture;
using testing::TempTree;

TEST(Drives, TheOneDriveIsC) {
  ProgramFixture f;
  BuildDriveTable(f.program.files);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(f.program.files.drive_table[static_cast<std::size_t>(i)], i == 'C' - 'A');
  EXPECT_EQ(CurrentDrive(f.program.files), 'C');
  EXPECT_EQ(SelectDrive(f.program.files, "c"), 0);
  EXPECT_EQ(SelectDrive(f.program.files, "C:"), 0);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0) << "the failure is returned, never left in the error status";
  for (const char* other : {"A", "d:", "Z", "", "1"}) {
    SetErrorStatus(f.program.errors, 0);
    EXPECT_EQ(SelectDrive(f.program.files, other), 68) << other;
    EXPECT_EQ(GetErrorStatus(f.program.errors), 0) << "the failure is returned, never left in the error status";
    EXPECT_EQ(CurrentDrive(f.program.files), 'C');
  }
  EXPECT_EQ(SelectDrive(f.program.files, "C"), 0);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0) << "the failure is returned, never left in the error status";
}

TEST(Drives, CurrentDirectoryStartsWithTheRootWithoutTrailingSeparator) {
  ProgramFixture f;
  TempTree tree;
  tree.MakeDir("data/rmx");
  std::string directory;
  tree.Enter("data/rmx");
  EXPECT_EQ(GetCurrentDir(directory), 0);
  EXPECT_EQ(directory, tree.Path("data/rmx"));
  ASSERT_EQ(ChangeDir("/"), 0);
  EXPECT_EQ(GetCurrentDir(directory), 0);
  EXPECT_EQ(directory, "/");
}

TEST(Drives, ChangeDirAcceptsEitherSeparatorTheDriveAndAnyLetterCase) {
  ProgramFixture f;
  TempTree tree;
  tree.MakeDir("Data/Rmx");
  struct Case {
    std::string from, to, expected;
  } cases[] = {
      {"", tree.Path("Data") + "/", tree.Path("Data")},
      {"", tree.Path("Data\\Rmx\\"), tree.Path("Data/Rmx")},
      {"", "C:" + tree.Path("data/RMX"), tree.Path("Data/Rmx")},
      {"Data", "rmx", tree.Path("Data/Rmx")},
      {"Data/Rmx", "..", tree.Path("Data")},
      {"Data/Rmx", "..\\..", tree.Root()},
      {"Data", "c:RMX", tree.Path("Data/Rmx")},
      {"Data", "C:", tree.Path("Data")},
      {"Data", "\\", "/"},
  };
  for (const Case& c : cases) {
    tree.Enter(c.from);
    SetErrorStatus(f.program.errors, 9);
    EXPECT_EQ(ChangeDir(c.to), 0) << c.to;
    EXPECT_EQ(GetErrorStatus(f.program.errors), 9) << "the error status is the UI's: drives leave it alone";
    EXPECT_EQ(TempTree::Cwd(), c.expected) << c.to;
  }
}

TEST(Drives, ChangeDirFailuresLeaveTheDirectoryAndTheirNumber) {
  ProgramFixture f;
  TempTree tree;
  tree.Write("file.rmx");
  tree.MakeDir("closed");
  struct Case {
    std::string to;
    int status;
  } cases[] = {
      {tree.Path("missing"), 76}, {"missing/deeper", 76}, {"file.rmx", 76}, {"", 76}, {"D:\\", 68}, {"a:data", 68},
  };
  for (const Case& c : cases) {
    tree.Enter();
    EXPECT_EQ(ChangeDir(c.to), c.status) << c.to;
    EXPECT_EQ(GetErrorStatus(f.program.errors), 0) << "the failure is returned, never left in the error status";
    EXPECT_EQ(TempTree::Cwd(), tree.Root());
  }
  chmod(tree.Root().c_str(), 0755);
  chmod(tree.Path("closed").c_str(), 0);
  EXPECT_TRUE(testing::AsOrdinaryUser([&] {
    EXPECT_EQ(ChangeDir("closed"), 70);
    EXPECT_EQ(TempTree::Cwd(), tree.Root());
  }));
}

TEST(Drives, GetCurrentDirOfADeletedDirectoryFailsAndKeepsTheText) {
  ProgramFixture f;
  TempTree tree;
  tree.MakeDir("gone");
  tree.Enter("gone");
  rmdir(tree.Path("gone").c_str());
  std::string directory = "kept";
  EXPECT_EQ(GetCurrentDir(directory), 76);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0) << "the failure is returned, never left in the error status";
  EXPECT_EQ(directory, "kept");
}

}  // namespace
}  // namespace zt

#include "files/path_parts.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(SplitPath, DriveDirectoryAndFilePart) {
  struct Case {
    const char* path;
    const char* drive;
    const char* directory;
    const char* file_part;
  } cases[] = {
      {"C:*.RMX", "C:", "", "*.RMX"},
      {"  c:\\DATA\\RMX\\ship1.rmx ", "c:", "\\DATA\\RMX\\", "ship1.rmx"},
      {"/home/user/*.RMX", "", "/home/user/", "*.RMX"},
      {"data\\new", "", "data\\", "new"},
      {"data/new", "", "data/", "new"},
      {"A:", "A:", "", "*.*"},
      {"", "", "", "*.*"},
      {"   ", "", "", "*.*"},
      {"C:/tmp/", "C:", "/tmp/", "*.*"},
      {"\\", "", "\\", "*.*"},
      {"new.txt", "", "", "new.txt"},
      {"c:\\dir.x\\new", "c:", "\\dir.x\\", "new"},
      {"x", "", "", "x"},
      {"mixed\\sep/arators\\f", "", "mixed\\sep/arators\\", "f"},
  };
  for (const Case& c : cases) {
    std::string drive = "?", directory = "?", file_part = "?";
    SplitPath(c.path, drive, directory, file_part);
    EXPECT_EQ(drive, c.drive) << c.path;
    EXPECT_EQ(directory, c.directory) << c.path;
    EXPECT_EQ(file_part, c.file_part) << c.path;
  }
}

TEST(JoinPath, PutsOneSeparatorBetweenDirectoryAndFilePart) {
  EXPECT_EQ(JoinPath("C", "/home/user", "*.RMX"), "C:/home/user/*.RMX");
  EXPECT_EQ(JoinPath("C:", "/", "*.RMX"), "C:/*.RMX");
  EXPECT_EQ(JoinPath("c", "\\", "AB.RMX"), "c:\\AB.RMX");
  EXPECT_EQ(JoinPath("C", "/data", "long file name.rmx"), "C:/data/long file name.rmx");
}

TEST(RemoveSpaces, DropsEverySpace) {
  EXPECT_EQ(RemoveSpaces(" DATA    .OLD "), "DATA.OLD");
  EXPECT_EQ(RemoveSpaces(""), "");
}

TEST(ToSystemPath, DropsDriveCAndTurnsSeparators) {
  struct Case {
    const char* path;
    bool ok;
    const char* system_path;
  } cases[] = {
      {"C:\\DATA\\SHIP1.RMX", true, "/DATA/SHIP1.RMX"},
      {"c:ship1.rmx", true, "ship1.rmx"},
      {"data\\new", true, "data/new"},
      {"/home/user/AB.RMX", true, "/home/user/AB.RMX"},
      {"C:", true, ""},
      {"D:\\X", false, ""},
      {"a:", false, ""},
  };
  for (const Case& c : cases) {
    std::string system_path;
    EXPECT_EQ(ToSystemPath(c.path, system_path), c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(system_path, c.system_path) << c.path;
    }
  }
}

}  // namespace
}  // namespace zt

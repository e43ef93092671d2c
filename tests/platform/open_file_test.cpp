#include "platform/open_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/temp_tree.h"
#include "platform/file_system.h"
#include "platform/test_platform.h"

namespace zt {
namespace {

using testing::TempTree;

struct RecordingPort final : SerialPort {
  explicit RecordingPort(std::vector<std::uint8_t>* sent) : sent_(sent) {}
  int Write(const std::vector<std::uint8_t>& bytes) override {
    sent_->insert(sent_->end(), bytes.begin(), bytes.end());
    return 0;
  }
  int ReadAvailable(std::vector<std::uint8_t>& out) override {
    out.push_back(0xFE);
    return 0;
  }
  std::vector<std::uint8_t>* sent_;
};

struct OpenFileTest : ::testing::Test {
  int Open(const std::string& name, OpenMode mode) { return OpenFileByMode(test.platform, name, mode, file); }
  TestPlatform test;
  TempTree dir;
  OpenFile file;
};

TEST_F(OpenFileTest, FailuresGiveTheirErrorNumbersAndLeaveNothingOpen) {
  dir.MakeDir("SUB");
  dir.Write("PLAIN", "x");
  struct Case {
    std::string name;
    OpenMode mode;
    int status;
  };
  const Case cases[] = {
      {dir.Path("MISSING.RMX"), OpenMode::kInput, 53},
      {dir.Path("NODIR/X.RMX"), OpenMode::kInput, 76},
      {dir.Path("NODIR/X.RMX"), OpenMode::kOutput, 76},
      {dir.Path("PLAIN/X.RMX"), OpenMode::kInput, 76},
      {dir.Path("SUB"), OpenMode::kInput, 75},
      {dir.Path("SUB"), OpenMode::kOutput, 75},
      {dir.Path("SUB/"), OpenMode::kOutput, 75},
      {"", OpenMode::kInput, 64},
      {"C:", OpenMode::kOutput, 64},
      {"D:\\SHIP1.RMX", OpenMode::kInput, 68},
      {"COM2: 4800,N,8,1,BIN,DS0,RB1024", OpenMode::kReadWrite, 68},
      {"COM1: 4800,N,8,1,BIN,DS0,RB1024", OpenMode::kInput, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + ", mode " + std::to_string(static_cast<int>(c.mode)));
    EXPECT_EQ(Open(c.name, c.mode), c.status);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.LastError(), c.status);
  }
}

TEST_F(OpenFileTest, LinesEndInCrLfLfOrCrAndCtrlZEndsTheFile) {
  dir.Write("LINES",
            "one\r\ntwo\nthree\rfour\r\n\r\nlast\x1a"
            "after");
  ASSERT_EQ(Open(dir.Path("LINES"), OpenMode::kInput), 0);
  std::vector<std::string> lines;
  std::string line;
  while (file.ReadLine(line) == OpenFile::Line::kRead) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four", "", "last"}));
  EXPECT_EQ(file.ReadLine(line), OpenFile::Line::kEnd);
  EXPECT_EQ(file.Close(), 0);
}

TEST_F(OpenFileTest, AnOverlongLineIsReportedAsSuch) {
  dir.Write("LONG", std::string(100, 'x') + "\r\n");
  ASSERT_EQ(Open(dir.Path("LONG"), OpenMode::kInput), 0);
  std::string line;
  EXPECT_EQ(file.ReadLine(line, 64), OpenFile::Line::kTooLong);
  EXPECT_EQ(line.size(), 64u);
}

TEST_F(OpenFileTest, OutputReplacesTheFileOnlyWhenClosed) {
  dir.Write("SHIP1.RMX", "old\r\n");
  ASSERT_EQ(Open(dir.Path("SHIP1.RMX"), OpenMode::kOutput), 0);
  ASSERT_EQ(file.WriteLine("new"), 0);
  EXPECT_EQ(dir.Read("SHIP1.RMX"), "old\r\n");
  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(dir.Read("SHIP1.RMX"), "new\r\n");

  ASSERT_EQ(Open(dir.Path("SHIP1.RMX"), OpenMode::kOutput), 0);
  ASSERT_EQ(file.WriteLine("abandoned"), 0);
  file.Discard();
  {
    OpenFile unfinished;
    ASSERT_EQ(OpenFileByMode(test.platform, dir.Path("SHIP1.RMX"), OpenMode::kOutput, unfinished), 0);
    unfinished.WriteLine("dropped when it goes out of scope");
  }
  EXPECT_EQ(dir.Read("SHIP1.RMX"), "new\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SHIP1.RMX"});
}

TEST_F(OpenFileTest, ANewFileGetsTheUsualPermissions) {
  const mode_t mask = umask(022);
  ASSERT_EQ(Open(dir.Path("NEW.RMX"), OpenMode::kOutput), 0);
  ASSERT_EQ(file.Close(), 0);
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat(dir.Path("NEW.RMX").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(OpenFileTest, TheNullDeviceOfTheDriveTakesOutput) {
  for (const std::string name : {"C:nul", "NUL", "c:\\NUL"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Open(name, OpenMode::kOutput), 0);
    EXPECT_EQ(file.WriteLine("nothing"), 0);
    EXPECT_EQ(file.Close(), 0);
  }
}

TEST_F(OpenFileTest, ADeviceTextOpensTheSerialPort) {
  std::vector<std::uint8_t> sent;
  test.serial.factories["COM1"] = [&sent] { return std::make_unique<RecordingPort>(&sent); };
  ASSERT_EQ(Open("COM1: 4800,N,8,1,BIN,DS0,RB1024", OpenMode::kReadWrite), 0);
  EXPECT_EQ(test.serial.opened, std::vector<std::string>{"COM1: 4800,N,8,1,BIN,DS0,RB1024"});
  ASSERT_NE(file.Port(), nullptr);
  EXPECT_EQ(file.Write("\xFE\xFE"), 0);
  std::vector<std::uint8_t> received;
  EXPECT_EQ(file.ReadAvailable(received), 0);
  EXPECT_EQ(sent, (std::vector<std::uint8_t>{0xFE, 0xFE}));
  EXPECT_EQ(received, std::vector<std::uint8_t>{0xFE});
  EXPECT_EQ(file.Close(), 0);
}

TEST_F(OpenFileTest, RawModeReadsAndWritesAFile) {
  ASSERT_EQ(Open(dir.Path("RAW"), OpenMode::kReadWrite), 0);
  EXPECT_EQ(file.Write("abc"), 0);
  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(dir.Read("RAW"), "abc");
  ASSERT_EQ(Open(dir.Path("RAW"), OpenMode::kReadWrite), 0);
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(file.ReadAvailable(bytes), 0);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST_F(OpenFileTest, ExistingFilesAreFoundWhateverTheirCase) {
  dir.MakeDir("Data/Ships");
  dir.Write("Data/Ships/ship1.rmx", "line\r\n");
  ASSERT_EQ(Open(dir.Path("DATA\\SHIPS\\SHIP1.RMX"), OpenMode::kInput), 0);
  std::string line;
  EXPECT_EQ(file.ReadLine(line), OpenFile::Line::kRead);
  EXPECT_EQ(line, "line");
  EXPECT_TRUE(FileExists(dir.Path("DATA/SHIPS/Ship1.Rmx")));
  EXPECT_FALSE(FileExists(dir.Path("DATA/SHIPS/SHIP2.RMX")));
  EXPECT_FALSE(FileExists(dir.Path("DATA/SHIPS")));
}

}  // namespace
}  // namespace zt

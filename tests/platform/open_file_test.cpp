#include "platform/open_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/file_system.h"
#include "support/temp_tree.h"
#include "support/test_platform.h"

namespace zt {
namespace {

using testing::TempTree;

struct RecordingPort final : SerialPort {
  explicit RecordingPort(std::vector<std::uint8_t>* sent) : sent_(sent) {}
  err::ErrorCode Write(const std::vector<std::uint8_t>& bytes) override {
    sent_->insert(sent_->end(), bytes.begin(), bytes.end());
    return err::kNone;
  }
  err::ErrorCode ReadAvailable(std::vector<std::uint8_t>& out) override {
    out.push_back(0xFE);
    return err::kNone;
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

namespace zt {
namespace {

// Only regular files are loaded or saved: a pipe, a device or a directory is refused at once,
// so neither a pipe that never ends nor one that nobody reads can hold the program up.
TEST_F(OpenFileTest, PipesDevicesAndDirectoriesAreRefusedAtOnce) {
  ASSERT_EQ(mkfifo(dir.Path("PIPE.RMX").c_str(), 0600), 0);
  // A writer that keeps the pipe open: a read of it would wait for ever.
  const int writer = open(dir.Path("PIPE.RMX").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(symlink("/dev/zero", dir.Path("DEVICE.RMX").c_str()), 0);
  dir.MakeDir("FOLDER.RMX");
  const struct {
    const char* name;
    OpenMode mode;
  } cases[] = {
      {"PIPE.RMX", OpenMode::kInput},    {"PIPE.RMX", OpenMode::kOutput},  {"DEVICE.RMX", OpenMode::kInput},
      {"DEVICE.RMX", OpenMode::kOutput}, {"FOLDER.RMX", OpenMode::kInput}, {"FOLDER.RMX", OpenMode::kOutput},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.mode == OpenMode::kInput ? " for reading" : " for writing"));
    EXPECT_EQ(Open(dir.Path(c.name), c.mode), 75);
    EXPECT_FALSE(file.IsOpen());
  }
  close(writer);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"DEVICE.RMX", "FOLDER.RMX", "PIPE.RMX"}));
}

// A file in a folder that takes no new files is never rewritten in place: a full disk or a
// kill half-way would leave it cut off. The save fails and the file stays as it was.
TEST_F(OpenFileTest, ASaveThatCannotMakeItsNewVersionLeavesTheFileAsItWas) {
  dir.MakeDir("locked");
  dir.Write("locked/SHIP1.RMX", "old\r\n");
  chmod(dir.Path("locked/SHIP1.RMX").c_str(), 0666);
  chmod(dir.Path("locked").c_str(), 0555);
  chmod(dir.Root().c_str(), 0755);
  EXPECT_TRUE(testing::AsOrdinaryUser([&] {
    TestPlatform other;
    OpenFile save;
    EXPECT_EQ(OpenFileByMode(other.platform, dir.Path("locked/SHIP1.RMX"), OpenMode::kOutput, save), 70);
    EXPECT_FALSE(save.IsOpen());
  }));
  EXPECT_EQ(dir.Read("locked/SHIP1.RMX"), "old\r\n");
  EXPECT_EQ(dir.Names("locked"), std::vector<std::string>{"SHIP1.RMX"});
}

// A symbolic link as the target is followed, whether its file exists yet or not: the link
// stays a link and the file it names gets the lines.
TEST_F(OpenFileTest, ALinkIsFollowedEvenWhenItsFileDoesNotExistYet) {
  dir.MakeDir("store");
  ASSERT_EQ(symlink("store/SHIP1.RMX", dir.Path("SHIP1.RMX").c_str()), 0);  // dangling
  ASSERT_EQ(Open(dir.Path("SHIP1.RMX"), OpenMode::kOutput), 0);
  EXPECT_EQ(file.WriteLine("new"), 0);
  ASSERT_EQ(file.Close(), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("SHIP1.RMX")));
  EXPECT_EQ(dir.Read("store/SHIP1.RMX"), "new\r\n");
  ASSERT_EQ(Open(dir.Path("SHIP1.RMX"), OpenMode::kOutput), 0);  // now a live link
  EXPECT_EQ(file.WriteLine("again"), 0);
  ASSERT_EQ(file.Close(), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("SHIP1.RMX")));
  EXPECT_EQ(dir.Read("store/SHIP1.RMX"), "again\r\n");
}

// A signal that would end the program while a file is being written waits until the file is
// in place: the program then ends, and no temporary file is left behind.
TEST_F(OpenFileTest, ASignalDuringAWriteIsCarriedOutAfterIt) {
  dir.Write("SHIP1.RMX", "old\r\n");
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      TestPlatform other;
      OpenFile save;
      if (OpenFileByMode(other.platform, dir.Path("SHIP1.RMX"), OpenMode::kOutput, save) != 0) _exit(10);
      kill(getpid(), sig);
      save.WriteLine(std::string("written whole after ") + strsignal(sig));
      save.Close();
      _exit(11);  // not reached: the signal ends the program once the file is done
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
    EXPECT_EQ(dir.Read("SHIP1.RMX"), std::string("written whole after ") + strsignal(sig) + "\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"SHIP1.RMX"});
  }
}

}  // namespace
}  // namespace zt

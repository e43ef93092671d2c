#include "clone/clone_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/program_clone.h"
#include "clone/clone_context.h"
#include "support/program_fixture.h"
#include "support/temp_tree.h"
#include "widgets/ui.h"

namespace zt {
namespace {

using testing::ProgramFixture;
using testing::TempTree;

// A data line of block k (0-based) whose 32 bytes all hold `fill`.
std::string DataLine(int k, int fill) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X20", 0xE000 + 0x20 * k);
  std::string line = buffer;
  std::snprintf(buffer, sizeof buffer, "%02X", fill & 0xFF);
  for (int i = 0; i < 32; ++i) line += buffer;
  return line;
}

// A clone file of `lines` data lines, block k filled with the byte k + 1.
std::string CloneText(int lines, const std::string& end = "\r\n") {
  std::string text = "21320001" + end;
  for (int k = 0; k < lines; ++k) text += DataLine(k, k + 1) + end;
  return text;
}

struct CloneFile : ::testing::Test {
  CloneFile() { f.program.image.LoadMemoryMap(f.program.map); }
  int Load(const std::string& name) { return zt::LoadIntoProgram(f.program, dir.Path(name)); }
  int Save(const std::string& name) { return zt::SaveFromProgram(f.program, dir.Path(name)); }
  void FillImage(std::uint8_t value) { f.program.image.WriteBytes(0xE000, Bytes(4032, value)); }
  // Gives every byte a value of its own, so misplaced bytes show.
  void PatternImage() {
    for (int a = 0xE000; a <= 0xEFBF; ++a)
      f.program.image.WriteByte(a, static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF));
  }
  std::string StatusText() const { return f.Text(25, 1, 12); }

  ProgramFixture f;
  TempTree dir;
};

TEST_F(CloneFile, SavedFileHas127CrLfLinesAnd9082BytesAndLoadsBackIdentically) {
  PatternImage();
  const Bytes saved = f.program.image.Raw();
  ASSERT_EQ(Save("SHIP1.RMX"), 0);
  const std::string text = dir.Read("SHIP1.RMX");
  EXPECT_EQ(text.size(), 9082u);
  EXPECT_EQ(text.substr(0, 10), "21320001\r\n");
  EXPECT_EQ(text.substr(10, 6), "E00020");
  EXPECT_EQ(text.substr(text.size() - 74, 8), "\r\nEFA020");
  std::size_t lines = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text.compare(i, 2, "\r\n") == 0;
  EXPECT_EQ(lines, 127u);
  EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos);

  FillImage(0);
  ASSERT_EQ(Load("SHIP1.RMX"), 0);
  EXPECT_EQ(f.program.image.Raw(), saved);
  ASSERT_EQ(Save("AGAIN.RMX"), 0);
  EXPECT_EQ(dir.Read("AGAIN.RMX"), text);
}

TEST_F(CloneFile, LoaderFollowsTheLineRules) {
  struct Case {
    const char* what;
    std::string text;
    int status;
    int blocks_replaced;  // of a file that loads: blocks 1..n hold k + 1, the rest keep AA
  };
  std::string lower = CloneText(3);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  lower.replace(0, 8, "21320001");
  const std::string spaced = "  21320001 \r\n " + DataLine(0, 1) + "   \r\n";
  std::string short_line = CloneText(2);
  short_line.erase(short_line.size() - 3, 1);
  std::string repeated = CloneText(2) + DataLine(1, 9) + "\r\n";
  std::string blank_between = CloneText(2) + "\r\n" + DataLine(2, 3) + "\r\n";
  std::string wrong_address = CloneText(1) + DataLine(2, 3) + "\r\n";
  std::string wrong_length = CloneText(1) + "E0201F" + std::string(62, '0') + "\r\n";
  const Case cases[] = {
      {"empty file", "", 0, 0},
      {"header only", "21320001\r\n", 0, 0},
      {"ten data lines", CloneText(10), 0, 10},
      {"all 126 lines", CloneText(126), 0, 126},
      {"lower-case hexadecimal", lower, 0, 3},
      {"spaces around lines", spaced, 0, 1},
      {"lines ending in LF alone", CloneText(4, "\n"), 0, 4},
      {"Ctrl-Z after the last line", CloneText(2) + "\x1a" + "garbage", 0, 2},
      {"last line without a line end", CloneText(2).substr(0, CloneText(2).size() - 2), 0, 2},
      {"header with a space inside", "2132 0001\r\n" + DataLine(0, 1) + "\r\n", 78, 0},
      {"header of another model", "21330001\r\n" + DataLine(0, 1) + "\r\n", 78, 0},
      {"header of another revision", "21320002\r\n", 78, 0},
      {"data line one character short", short_line, 78, 1},
      {"blank line between data lines", blank_between, 78, 2},
      {"repeated data line", repeated, 78, 2},
      {"a 128th line", CloneText(126) + DataLine(0, 7) + "\r\n", 78, 126},
      {"a bad line 40", CloneText(38) + DataLine(40, 7) + "\r\n" + CloneText(126).substr(10), 78, 38},
      {"data line out of order", wrong_address, 78, 1},
      {"data line with a wrong length", wrong_length, 78, 1},
      {"address that stops at a letter", CloneText(1) + "E0Z020" + std::string(64, '0') + "\r\n", 78, 1},
      {"binary garbage", std::string("\x00\xff\x13\x37", 4), 78, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillImage(0xAA);
    dir.Write("CASE.RMX", c.text);
    EXPECT_EQ(Load("CASE.RMX"), c.status);
    // A file that loads but ends early leaves its notice: the number of blocks it held.
    const bool short_file = c.status == 0 && c.blocks_replaced < 126;
    EXPECT_EQ(GetErrorStatus(f.program.errors), short_file ? 78 : c.status);
    EXPECT_EQ(f.program.errors.reason,
              short_file ? "Only " + std::to_string(c.blocks_replaced) + " of 126 blocks: the rest is unchanged" : "");
    for (int k = 0; k < 126; ++k) {
      // A file that fails changes nothing, however far it was read.
      const bool replaced = c.status == 0 && k < c.blocks_replaced;
      const std::uint8_t expected = replaced ? static_cast<std::uint8_t>(k + 1) : 0xAA;
      const Bytes block = f.program.image.ReadBytes(0xE000 + 0x20 * k, 32);
      ASSERT_EQ(block, Bytes(32, expected)) << "block " << k + 1;
    }
  }
}

TEST_F(CloneFile, ReaderCountsTheBlocksItRead) {
  struct Case {
    const char* what;
    std::string text;
    int status;
    int blocks_read;
  };
  const Case cases[] = {
      {"empty file", "", 0, 0},
      {"header only", "21320001\r\n", 0, 0},
      {"cut after line 40", CloneText(39), 0, 39},
      {"complete file", CloneText(126), 0, 126},
      {"bad line after 5 blocks", CloneText(5) + "\r\n", 78, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("COUNT.RMX", c.text);
    int blocks_read = -1;
    const CloneContext clone{f.program.platform, f.program.image, f.program.map, {}};
    EXPECT_EQ(LoadCloneFile(clone, dir.Path("COUNT.RMX"), "2132", "0001", blocks_read), c.status);
    EXPECT_EQ(blocks_read, c.blocks_read);
  }
}

TEST_F(CloneFile, AnOverlongLineIsNotAClonedLine) {
  dir.Write("LONG.RMX", "21320001\r\n" + std::string(200000, '0') + "\r\n");
  EXPECT_EQ(Load("LONG.RMX"), 78);
}

TEST_F(CloneFile, FailedOpenReportsTheErrorAndShowsNoProgress) {
  struct Case {
    std::string name;
    int status;
  };
  dir.MakeDir("SUB.RMX");
  const Case cases[] = {{"MISSING.RMX", 53}, {"NODIR/SHIP1.RMX", 76}, {"SUB.RMX", 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillImage(0x11);
    ShowMessage(UiOf(f.program), "idle");
    EXPECT_EQ(Load(c.name), c.status);
    EXPECT_EQ(GetErrorStatus(f.program.errors), c.status);
    EXPECT_EQ(StatusText(), "idle        ");
    EXPECT_EQ(f.program.image.Raw(), Bytes(4032, 0x11));
  }
}

TEST_F(CloneFile, ProgressMessagesAreShownAtOnce) {
  dir.Write("SHIP1.RMX", CloneText(1));
  const int presents = f.test.console.presents();
  ASSERT_EQ(Load("SHIP1.RMX"), 0);
  EXPECT_EQ(StatusText(), "Loading ... ");
  EXPECT_GT(f.test.console.presents(), presents);
  EXPECT_EQ(Save("NODIR/X.RMX"), 76);  // shown before the file is opened
  EXPECT_EQ(StatusText(), "Saving ...  ");
}

TEST_F(CloneFile, FileNamesFindFilesWhateverTheirCase) {
  dir.MakeDir("Data");
  dir.Write("Data/ship1.rmx", CloneText(1));
  EXPECT_EQ(zt::LoadIntoProgram(f.program, dir.Path("DATA\\SHIP1.RMX")), 0);
  EXPECT_EQ(f.program.image.ReadByte(0xE000), 1);
  // Saving replaces the file that exists under another case, and a new file keeps its name.
  ASSERT_EQ(zt::SaveFromProgram(f.program, dir.Path("DATA/SHIP1.RMX")), 0);
  ASSERT_EQ(zt::SaveFromProgram(f.program, dir.Path("DATA/NEW.RMX")), 0);
  EXPECT_EQ(dir.Read("Data/ship1.rmx").size(), 9082u);
  EXPECT_EQ(dir.Names("Data"), (std::vector<std::string>{"NEW.RMX", "ship1.rmx"}));
}

TEST_F(CloneFile, SaveKeepsPermissionsAndFollowsLinks) {
  dir.Write("OLD.RMX", "old");
  chmod(dir.Path("OLD.RMX").c_str(), 0640);
  ASSERT_EQ(Save("OLD.RMX"), 0);
  struct stat st {};
  ASSERT_EQ(stat(dir.Path("OLD.RMX").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  dir.Write("TARGET.RMX", "old");
  std::filesystem::create_symlink("TARGET.RMX", dir.Path("LINK.RMX"));
  ASSERT_EQ(Save("LINK.RMX"), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("LINK.RMX")));
  EXPECT_EQ(dir.Read("TARGET.RMX").size(), 9082u);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"LINK.RMX", "OLD.RMX", "TARGET.RMX"}));
}

TEST_F(CloneFile, SaveOnAFullDiskLeavesThePreviousFileIntact) {
  const std::string previous = CloneText(126);
  dir.Write("SHIP1.RMX", previous);
  PatternImage();
  // The child's writes stop at 4 KiB, as on a disk with 4 KiB left; the parent judges.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const int status = Save("SHIP1.RMX");
    _exit(status == 61 && GetErrorStatus(f.program.errors) == 61 ? 0 : 100 + status);
  }
  int child_status = 0;
  ASSERT_EQ(waitpid(child, &child_status, 0), child);
  ASSERT_TRUE(WIFEXITED(child_status));
  EXPECT_EQ(WEXITSTATUS(child_status), 0) << "status 61 expected, got " << WEXITSTATUS(child_status) - 100;
  EXPECT_EQ(dir.Read("SHIP1.RMX"), previous);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"SHIP1.RMX"});  // no temporary file left
}

TEST_F(CloneFile, SaveRefusedByPermissionsLeavesTheFileAsItWas) {
  // A read-only file in a directory open to all, and a directory that takes no new files.
  chmod(dir.Root().c_str(), 0777);
  dir.Write("LOCKED.RMX", "keep");
  chmod(dir.Path("LOCKED.RMX").c_str(), 0444);
  dir.MakeDir("RO");
  chmod(dir.Path("RO").c_str(), 0555);
  EXPECT_TRUE(testing::AsOrdinaryUser([&] {
    EXPECT_EQ(Save("LOCKED.RMX"), 70);
    EXPECT_EQ(dir.Read("LOCKED.RMX"), "keep");
    EXPECT_EQ(Save("RO/NEW.RMX"), 70);
  }));
  EXPECT_EQ(dir.Names(), std::vector<std::string>({"LOCKED.RMX", "RO"})) << "no temporary file left";
  chmod(dir.Path("RO").c_str(), 0755);
}

}  // namespace
}  // namespace zt

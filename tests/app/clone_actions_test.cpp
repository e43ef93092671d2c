// PC -> TR and PC <- TR picked in the Clone menu, against the simulated radio on the line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/dispatcher.h"
#include "app/layer_contexts.h"
#include "app/program_clone.h"
#include "clone/simulated_radio.h"
#include "core/text.h"
#include "menus/menus.h"
#include "platform/console.h"
#include "radio/image_check.h"
#include "radio/radio_fixture.h"
#include "support/fake_line.h"
#include "support/program_fixture.h"

namespace zt::testing {
namespace {

// The legal memory of the radio tests, in a whole program on the Common screen.
struct CloneActions : RadioTest {
  CloneActions() {
    MakeLegal();
    program.image.LoadMemoryMap(program.map);
    program.image = image;
    LoadMenus(program.menus);
    CheckImage(RadioOf(program));
    program.menus.path = "61";
    line.Attach(fixture.test.serial);
  }
  ProgramFixture fixture;
  Program& program = fixture.program;

  // Esc, C and the item's hot key, then the action itself.
  void Pick(const std::string& item) {
    for (const ScriptKey& key : std::initializer_list<ScriptKey>{keys::kEsc, std::string("C"), item})
      fixture.test.console.Type(key);
    for (int step = 0; step < 4; ++step) Dispatch(program);
  }
  // The main loop until the keys are used up: shows what the message line shows next.
  void Settle() { fixture.RunUntilKeysUsed(); }
  std::string MessageLine() const { return fixture.Text(25, 1, 40); }

  SimulatedRadio radio;
  FakeLine line{radio, fixture.test.clock, 4800};
};

TEST_F(CloneActions, SendWritesTheCheckedImageIntoTheRadio) {
  Pick("P");
  EXPECT_EQ(program.menus.path, "61");
  EXPECT_EQ(GetErrorStatus(program.errors), 0);
  EXPECT_EQ(line.sent.size(), 128u);  // request, 126 blocks, end frame
  EXPECT_EQ(radio.WritesStored(), 1);
  EXPECT_EQ(radio.Memory(), program.image.Raw());
}

TEST_F(CloneActions, SendOfAnImageWithAnIllegalUserChannelSendsNothing) {
  PutUserChannel(5, 40'000'000, 0, "FAR", -1);  // outside the receive range, channel in use
  program.image = image;
  Pick("P");
  EXPECT_EQ(program.menus.path, "61");
  EXPECT_TRUE(fixture.test.serial.opened.empty());
  EXPECT_TRUE(line.sent.empty());
  Settle();
  EXPECT_EQ(MessageLine(), "ERROR: Illegal data in [User ch]        ");
}

TEST_F(CloneActions, ReadReplacesTheImageWithTheRadiosMemory) {
  Bytes memory = program.image.Raw();
  const Bytes info = TextToBytes("FROM THE RADIO                  ");
  std::copy(info.begin(), info.end(), memory.begin());
  radio.SetMemory(memory);
  Pick("T");
  EXPECT_EQ(program.menus.path, "61");
  EXPECT_EQ(GetErrorStatus(program.errors), 0);
  EXPECT_EQ(program.image.Raw(), memory);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int ModeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Every complete read is also kept: a clone file identical to a Save of what was read, in
// folders only the user may enter; a second read in the same second takes the next name.
TEST_F(CloneActions, EveryReadIsKeptAsABackupFile) {
  Bytes memory = program.image.Raw();
  memory[0x10] = 0x41;
  radio.SetMemory(memory);
  Pick("T");
  const std::string zt = fixture.state.Path() + "/zt5307";
  const std::string first = zt + "/backups/radio-20260704-093015.RMX";
  ASSERT_TRUE(std::filesystem::exists(first));
  const std::string saved = fixture.state.Path() + "/SAVED.RMX";
  ASSERT_EQ(SaveFromProgram(program, saved), 0);
  EXPECT_EQ(FileText(first), FileText(saved));
  EXPECT_EQ(ModeOf(zt), 0700);
  EXPECT_EQ(ModeOf(zt + "/backups"), 0700);
  EXPECT_EQ(ModeOf(first), 0600);

  Settle();
  Pick("T");
  EXPECT_TRUE(std::filesystem::exists(zt + "/backups/radio-20260704-093015-2.RMX"));
  EXPECT_EQ(FileText(first), FileText(saved)) << "an older backup is never touched";
}

// A backup that cannot be written says so, and the read stays.
TEST_F(CloneActions, AFailedBackupShowsItsErrorAndKeepsTheRead) {
  const std::string blocker = fixture.state.Path() + "/not-a-folder";
  std::ofstream(blocker) << "x";
  fixture.test.platform.environment["XDG_STATE_HOME"] = blocker;
  Bytes memory = program.image.Raw();
  memory[0x10] = 0x41;
  radio.SetMemory(memory);
  Pick("T");
  EXPECT_EQ(program.image.ReadByte(0xE010), 0x41);
  Settle();
  // The cause first, then the folder that could not be made.
  const std::string expected = "ERROR: Path/File access error: backup " + blocker;
  EXPECT_EQ(TrimRight(MessageLine()), expected.substr(0, 40));
}

// The screen under the menus shows what a complete read brought; a read without its end
// frame brings nothing, and the screen keeps the memory as it was.
TEST_F(CloneActions, ReadShowsTheRadiosMemoryOnTheScreenUnderTheMenus) {
  const auto screen_holds = [this](const std::string& text) {
    for (int row = 1; row <= 24; ++row) {
      if (fixture.Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  };
  program.menus.path = "66";
  Settle();
  ASSERT_TRUE(screen_holds("TV-H385VS DEFAULT MEMORY"));
  for (const bool end_frame : {true, false}) {
    const std::string text = end_frame ? "FROM THE RADIO" : "PART OF IT ONLY";
    SCOPED_TRACE(text);
    Bytes memory = program.image.Raw();
    const Bytes info = TextToBytes(text + std::string(32 - text.size(), ' '));
    std::copy(info.begin(), info.end(), memory.begin());
    radio.SetMemory(memory);
    radio.SetFaults({.no_end_frame = !end_frame});
    Pick("T");
    EXPECT_EQ(program.menus.path, "66");
    EXPECT_EQ(screen_holds(text), end_frame);
    EXPECT_TRUE(screen_holds("FROM THE RADIO"));
    Settle();
  }
}

struct FailedRead {
  const char* name;
  RadioFaults faults;
  const char* message;
  bool esc = false;  // Esc typed some twenty blocks into the read
};

// gtest shows a case by its name, in test lists and failures.
void PrintTo(const FailedRead& c, std::ostream* out) { *out << c.name; }

class CloneActionsFailedRead : public CloneActions, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(CloneActionsFailedRead, LeavesEveryByteOfTheMemoryAndShowsTheError) {
  const Bytes before = program.image.Raw();
  Bytes memory = before;
  for (std::size_t i = 0x20; i < 0xE00; ++i) memory[i] = static_cast<std::uint8_t>(i * 7);  // another radio
  radio.SetMemory(memory);
  radio.SetFaults(GetParam().faults);
  bool typed = false;
  line.on_read = [&]() {
    if (GetParam().esc && !typed && line.delivered >= 10 + 78 * 20) {
      fixture.test.console.Type(keys::kEsc);
      typed = true;
    }
  };
  Pick("T");
  EXPECT_EQ(program.menus.path, "61");
  EXPECT_EQ(program.image.Raw(), before);
  Settle();
  EXPECT_EQ(TrimRight(MessageLine()), std::string("ERROR: ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CloneActionsFailedRead,
    ::testing::Values(FailedRead{"NoEndFrame", {.no_end_frame = true}, "CLONE error"},
                      FailedRead{"EarlyEndFrame", {.end_after_block = 3}, "CLONE error"},
                      FailedRead{"WrongChecksumAtBlock60", {.bad_checksum_block = 60}, "CLONE error"},
                      FailedRead{"WrongChecksumOfTheLastBlock", {.bad_checksum_block = 126}, "CLONE error"},
                      FailedRead{"SilentAfterBlock60", {.silent_after_block = 60}, "CLONE error"},
                      FailedRead{"StoppedWithEsc", {}, "Clone terminated", true}),
    [](const ::testing::TestParamInfo<FailedRead>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zt::testing

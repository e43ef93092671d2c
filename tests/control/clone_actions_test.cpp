// PC -> TR and PC <- TR picked in the Clone menu, against the simulated radio on the line.
#include <gtest/gtest.h>

#include <ostream>

#include "clone/fake_line.h"
#include "clone/simulated_radio.h"
#include "control/dispatcher.h"
#include "menus/menus.h"
#include "radio/image_check.h"
#include "radio/radio_fixture.h"

namespace zt::testing {
namespace {

struct CloneActions : RadioTest {
  CloneActions() {
    LoadMenus(program);
    MakeLegal();
    CheckImage(program);
    OnScreen(61);
    line.Attach(fixture.test.serial);
  }
  // Esc, C and the item's hot key, then the action itself.
  void Pick(const std::string& item) {
    for (const std::string& key : {keys::kEsc, std::string("C"), item}) fixture.test.console.Type(key);
    for (int step = 0; step < 4; ++step) Dispatch(program);
  }
  // The main loop until the keys are used up: shows what the message line shows next.
  void Settle() { fixture.RunUntilKeysUsed(); }
  ::testing::AssertionResult MessageLineShows(std::string_view expected) const {
    return fixture.Shows(Rows(25, 25), expected);
  }

  SimulatedRadio radio;
  FakeLine line{radio, fixture.test.clock, 4800};
};

TEST_F(CloneActions, SendWritesTheCheckedImageIntoTheRadio) {
  Pick("P");
  EXPECT_EQ(program.settings.menu_path, "61");
  EXPECT_EQ(GetErrorStatus(program), 0);
  EXPECT_EQ(line.sent.size(), 128u);  // request, 126 blocks, end frame
  EXPECT_EQ(radio.WritesStored(), 1);
  EXPECT_EQ(radio.Memory(), image.Raw());
}

TEST_F(CloneActions, SendOfAnImageWithAnIllegalUserChannelSendsNothing) {
  PutUserChannel(5, 40'000'000, 0, "FAR", -1);  // outside the receive range, channel in use
  Pick("P");
  EXPECT_EQ(program.settings.menu_path, "61");
  EXPECT_TRUE(fixture.test.serial.opened.empty());
  EXPECT_TRUE(line.sent.empty());
  Settle();
  EXPECT_TRUE(MessageLineShows(R"(
{F0:ERROR: Illegal data in [User ch]}                         ZT-5307(FOR TV-H385VS)
)"));
}

TEST_F(CloneActions, ReadReplacesTheImageWithTheRadiosMemory) {
  Bytes memory = image.Raw();
  const Bytes info = TextToBytes("FROM THE RADIO                  ");
  std::copy(info.begin(), info.end(), memory.begin());
  radio.SetMemory(memory);
  Pick("T");
  EXPECT_EQ(program.settings.menu_path, "61");
  EXPECT_EQ(GetErrorStatus(program), 0);
  EXPECT_EQ(image.Raw(), memory);
}

// The screen under the menus is built anew from what arrived, also after a failed read.
TEST_F(CloneActions, ReadShowsTheRadiosMemoryOnTheScreenUnderTheMenus) {
  const auto screen_holds = [this](const std::string& text) {
    for (int row = 1; row <= 24; ++row) {
      if (fixture.Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  };
  OnScreen(66);
  Settle();
  ASSERT_TRUE(screen_holds("TV-H385VS DEFAULT MEMORY"));
  for (const bool end_frame : {true, false}) {
    const std::string text = end_frame ? "FROM THE RADIO" : "PART OF IT ONLY";
    SCOPED_TRACE(text);
    Bytes memory = image.Raw();
    const Bytes info = TextToBytes(text + std::string(32 - text.size(), ' '));
    std::copy(info.begin(), info.end(), memory.begin());
    radio.SetMemory(memory);
    radio.SetFaults({.no_end_frame = !end_frame});
    Pick("T");
    EXPECT_EQ(program.settings.menu_path, "66");
    EXPECT_TRUE(screen_holds(text));
    Settle();
  }
}

struct FailedRead {
  const char* name;
  RadioFaults faults;
};

// gtest shows a case by its name, in test lists and failures.
void PrintTo(const FailedRead& c, std::ostream* out) { *out << c.name; }

class CloneActionsFailedRead : public CloneActions, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(CloneActionsFailedRead, StillChecksWhatArrivedAndShowsTheCloneError) {
  Bytes memory = image.Raw();
  memory[0xEF74 - 0xE000] = 0x09;  // "Tx power select" out of its range: repaired to 3
  radio.SetMemory(memory);
  radio.SetFaults(GetParam().faults);
  Pick("T");
  EXPECT_EQ(program.settings.menu_path, "61");
  EXPECT_EQ(At(0xEF74), 0x03);
  Settle();
  EXPECT_TRUE(MessageLineShows(R"(
{F0:ERROR: CLONE error}                                       ZT-5307(FOR TV-H385VS)
)"));
}

INSTANTIATE_TEST_SUITE_P(Faults, CloneActionsFailedRead,
                         ::testing::Values(FailedRead{"NoEndFrame", {.no_end_frame = true}},
                                           FailedRead{"WrongChecksumOfTheLastBlock", {.bad_checksum_block = 126}}),
                         [](const ::testing::TestParamInfo<FailedRead>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace zt::testing

// read and write on the simulated radio at the line's speed: OUT is written only after a
// complete read, an illegal image is never sent, and every failure names the device.
#include <gtest/gtest.h>

#include "batch/batch_fixture.h"
#include "batch/commands.h"
#include "clone/clone_frames.h"
#include "clone/simulated_radio.h"
#include "platform/console.h"
#include "support/fake_line.h"

namespace zt::testing {
namespace {

constexpr char kDevice[] = "/dev/ttyRADIO";

// Records how the transfers had Ctrl-C caught.
class RecordedInterrupts final : public batch::InterruptControl {
 public:
  void Catch(std::function<void()> refused) override { caught.push_back(refused ? "refused" : "stops"); }
  void Defer() override { caught.push_back("deferred"); }
  void Release() override { caught.push_back("released"); }
  std::vector<std::string> caught;
};

// A radio that answers a read request with its first three blocks and then its end frame.
class ShortRadio final : public LinePeer {
 public:
  explicit ShortRadio(Bytes memory) : memory_(std::move(memory)) {}
  void LineReceive(const std::uint8_t* data, std::size_t size) override {
    output_.insert(output_.end(), data, data + size);  // the shared line's echo
    heard_.insert(heard_.end(), data, data + size);
    if (answered_ || std::find(heard_.begin(), heard_.end(), frame::kEndOfFrame) == heard_.end()) return;
    answered_ = true;
    for (int k = 0; k < 3; ++k) {
      const Bytes block(memory_.begin() + 32 * k, memory_.begin() + 32 * (k + 1));
      const Bytes data_frame = DataFrame(frame::kPcAddress, frame::kRadioAddress, 0xE000 + 32 * k, block);
      output_.insert(output_.end(), data_frame.begin(), data_frame.end());
    }
    const Bytes end = EndFrame(frame::kPcAddress, frame::kRadioAddress);
    output_.insert(output_.end(), end.begin(), end.end());
  }
  std::vector<std::uint8_t> LineTakeOutput() override { return std::exchange(output_, {}); }
  void LineReset() override { heard_.clear(); }

 private:
  Bytes memory_;
  Bytes heard_;
  Bytes output_;
  bool answered_ = false;
};

struct RadioTransfer : BatchFixture {
  RadioTransfer() {
    line.Attach(test.serial);
    invocation.interrupts = &interrupts;
    old_out = TextFile("OUT.RMX", "the old contents");
  }

  Bytes radio_memory = SampleRadioMemory();
  SimulatedRadio radio{radio_memory};
  FakeLine line{radio, test.clock, 4800};
  RecordedInterrupts interrupts;
  std::string old_out;
};

TEST_F(RadioTransfer, AReadWritesTheRadiosMemoryIntoOut) {
  EXPECT_EQ(batch::RunRead(invocation, {kDevice, false}, old_out), 0) << Err();
  EXPECT_EQ(MemoryOfCloneFile(old_out), radio_memory);
  // Ctrl-C stops the transfer; while OUT is written it waits.
  EXPECT_EQ(interrupts.caught, (std::vector<std::string>{"stops", "released", "deferred", "released"}));
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(Err(), "");
  // The read is also kept as the editor keeps it.
  const std::string backup = tree.Path("state/zt5307/backups/radio-20260704-093015.RMX");
  EXPECT_EQ(MemoryOfCloneFile(backup), radio_memory);
}

struct FailedRead {
  const char* name;
  RadioFaults faults;
  std::string message;
};

class ReadFailure : public RadioTransfer, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(ReadFailure, LeavesOutAsItWasAndNamesTheDevice) {
  radio.SetFaults(GetParam().faults);
  EXPECT_EQ(batch::RunRead(invocation, {kDevice, false}, old_out), 1);
  EXPECT_EQ(Contents(old_out), "the old contents");
  EXPECT_EQ(Err(), "zt5307-batch: read from " + std::string(kDevice) + " " + GetParam().message + "\n");
}

RadioFaults BadChecksumAt60() {
  RadioFaults faults;
  faults.bad_checksum_block = 60;
  return faults;
}
RadioFaults NoEndFrame() {
  RadioFaults faults;
  faults.no_end_frame = true;
  return faults;
}
RadioFaults Silent() {
  RadioFaults faults;
  faults.silent = true;
  return faults;
}
RadioFaults SilentAfter100() {
  RadioFaults faults;
  faults.silent_after_block = 100;
  return faults;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFailure,
    ::testing::Values(FailedRead{"bad_checksum_at_block_60", BadChecksumAt60(), "failed: CLONE error"},
                      FailedRead{"no_end_frame", NoEndFrame(), "failed: CLONE error"},
                      FailedRead{"silent_radio", Silent(),
                                 "failed: no answer (CLONE error): the radio may not be in clone mode, the cable may "
                                 "be loose or unplugged, or /dev/ttyRADIO is not the radio's port"},
                      FailedRead{"silent_after_block_100", SilentAfter100(), "failed: CLONE error"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(RadioTransfer, AReadStoppedAsByEscLeavesOutAsItWas) {
  test.console.Type(keys::kEsc);
  EXPECT_EQ(batch::RunRead(invocation, {kDevice, false}, old_out), 1);
  EXPECT_EQ(Contents(old_out), "the old contents");
  EXPECT_EQ(Err(), "zt5307-batch: read from /dev/ttyRADIO stopped: Clone terminated\n");
}

TEST_F(RadioTransfer, AReadThatEndsBeforeTheLastBlockFails) {
  ShortRadio short_radio(radio_memory);
  FakeLine short_line{short_radio, test.clock, 4800};
  short_line.Attach(test.serial);
  EXPECT_EQ(batch::RunRead(invocation, {kDevice, false}, old_out), 1);
  EXPECT_EQ(Contents(old_out), "the old contents");
  EXPECT_EQ(Err(), "zt5307-batch: read from /dev/ttyRADIO failed: CLONE error\n");
}

TEST_F(RadioTransfer, APortThatCannotBeOpenedEndsWithThreeAndNamesTheDevice) {
  invocation.platform.environment["ZT5307_COM2"] = tree.Path("no-such-device");
  EXPECT_EQ(batch::RunRead(invocation, {"2", false}, old_out), 3);
  EXPECT_EQ(Err(), "zt5307-batch: cannot open " + tree.Path("no-such-device") +
                       ": No such file or directory (Device unavailable)\n");
  EXPECT_EQ(Contents(old_out), "the old contents");
}

TEST_F(RadioTransfer, AWriteSendsTheCheckedImageAndRefusesCtrlCMeanwhile) {
  Bytes memory = SampleRadioMemory();
  Poke(memory, 0xE020 + 16 * 2 + 5, {'S', 'H', 'I', 'P', ' ', '6', 'M'});
  const std::string file = CloneFile("NEW.RMX", memory);
  EXPECT_EQ(batch::RunWrite(invocation, {}, {kDevice, false}, file), 0) << Err();
  EXPECT_EQ(radio.WritesStored(), 1);
  EXPECT_EQ(radio.Memory(), memory);
  EXPECT_EQ(interrupts.caught, (std::vector<std::string>{"refused", "released"}));
}

// write --verify reads the radio back: 0 when it holds what was sent, else 1 with what differs
// as diff --bytes prints it.
TEST_F(RadioTransfer, AVerifiedWriteListsWhatTheRadioStoredWrong) {
  const struct {
    const char* name;
    int altered;  // the address the radio keeps with its lowest bit changed; -1 none
    std::string out;
  } cases[] = {
      {"stored_right", -1, ""},
      {"a_comment", 0xE020 + 16 * 2 + 5, "User ch\t2\tCOMMENT\tSHIP 8M\tRHIP 8M\n"},
      {"a_byte_no_field_shows", 0xEF90, "bytes\tEF90\t00\t01\n"},
      // The image check would mend the identification; the read back is compared as it came.
      {"the_identification", 0xEFB0, "bytes\tEFB0\t5A\t5B\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedRadio verified(Bytes(4032, 0));
    RadioFaults faults;
    faults.alter_stored_address = c.altered;
    verified.SetFaults(faults);
    FakeLine verified_line{verified, test.clock, 4800};
    verified_line.Attach(test.serial);
    const std::string file = CloneFile("NEW.RMX", SampleRadioMemory());
    const int status = batch::RunWrite(invocation, {}, {kDevice, false}, file, true);
    EXPECT_EQ(status, c.out.empty() ? 0 : 1) << Err();
    EXPECT_EQ(Out(), c.out);
    EXPECT_EQ(Err(), c.out.empty() ? ""
                                   : "zt5307-batch: the radio on /dev/ttyRADIO does not hold what was written from " +
                                         file + "\n");
    EXPECT_EQ(verified.WritesStored(), 1);
    EXPECT_EQ(verified.ReadsAnswered(), 1);
  }
}

TEST_F(RadioTransfer, AnIllegalImageIsNotSent) {
  Bytes memory = SampleRadioMemory();
  Poke(memory, 0xEF5C, {'U', 'S', 'B'});
  const std::string file = CloneFile("BAD.RMX", memory);
  EXPECT_EQ(batch::RunWrite(invocation, {}, {kDevice, false}, file), 1);
  EXPECT_EQ(Err(), "zt5307-batch: " + file + ": illegal data in [MODE]; nothing was sent\n");
  EXPECT_EQ(line.opens, 0);
  EXPECT_TRUE(line.sent.empty());
}

TEST_F(RadioTransfer, AFileThatEndsBeforeItsLastBlockIsNotSent) {
  const std::string full = Contents(CloneFile("FULL.RMX", SampleRadioMemory()));
  struct Case {
    const char* name;
    std::string text;
    int blocks;
  };
  const Case cases[] = {
      {"CUT.RMX", full.substr(0, 10 + 39 * 72), 39}, {"EMPTY.RMX", "", 0}, {"HEADER.RMX", "21320001\r\n", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = TextFile(c.name, c.text);
    EXPECT_EQ(batch::RunWrite(invocation, {}, {kDevice, false}, file), 1);
    EXPECT_EQ(Err(),
              "zt5307-batch: " + file + ": only " + std::to_string(c.blocks) + " of 126 blocks; nothing was sent\n");
    EXPECT_EQ(line.opens, 0);
    EXPECT_TRUE(line.sent.empty());
  }
}

TEST_F(RadioTransfer, AWriteToASilentRadioNamesTheLikelyCauses) {
  radio.SetFaults(Silent());
  const std::string file = CloneFile("NEW.RMX", SampleRadioMemory());
  EXPECT_EQ(batch::RunWrite(invocation, {}, {kDevice, false}, file), 1);
  EXPECT_EQ(Err(),
            "zt5307-batch: write to /dev/ttyRADIO failed: no answer (CLONE error): the radio may not be in clone "
            "mode, the cable may be loose or unplugged, or /dev/ttyRADIO is not the radio's port\n");
}

TEST_F(RadioTransfer, AWriteWhoseEchoComesBackChangedFails) {
  RadioFaults faults;
  faults.bad_echo_frame = 64;
  radio.SetFaults(faults);
  const std::string file = CloneFile("NEW.RMX", SampleRadioMemory());
  EXPECT_EQ(batch::RunWrite(invocation, {}, {kDevice, false}, file), 1);
  EXPECT_EQ(Err(), "zt5307-batch: write to /dev/ttyRADIO failed: CLONE error\n");
  EXPECT_EQ(radio.WritesStored(), 0);
}

}  // namespace
}  // namespace zt::testing

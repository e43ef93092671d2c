// set: Common settings in many files, each value judged as the Common screen judges it, each
// file written whole or not at all with its previous version kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

struct SetCommand : BatchFixture {
  // The bytes of the memory a clone file holds at a radio address.
  static std::uint8_t ByteAt(const std::string& file, int address) {
    return MemoryOfCloneFile(file)[static_cast<std::size_t>(address - 0xE000)];
  }
  // Whether a file of the backups folder holds exactly `text`.
  bool BackupHolds(const std::string& text) const {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Path("state"), error)) {
      if (entry.is_regular_file() && Contents(entry.path().string()) == text) return true;
    }
    return false;
  }
};

// "Busy timer[sec]" is the byte EF80; "Scan type" the bit 2 of EF79 and the selector EF7C;
// "NMEA ID" packed decimal at EF81.
TEST_F(SetCommand, WritesEveryFileButTheOneWithARefusedValue) {
  Bytes program_off = SampleRadioMemory();
  Poke(program_off, 0xEF70,
       {static_cast<std::uint8_t>(MemoryOfCloneFile(CloneFile("X.RMX", program_off))[0xF70] &
                                  ~0x82)});  // "Freq.program" INHIBIT
  const std::string a = CloneFile("A.RMX", SampleRadioMemory());
  const std::string b = CloneFile("B.RMX", program_off);  // PROGRAM scanning is refused here
  const std::string c = CloneFile("C.RMX", SampleRadioMemory());
  const std::string a_before = Contents(a), b_before = Contents(b), c_before = Contents(c);

  batch::SetRequest request{{"busy timer[sec]=9", "NMEA ID=7", "Scan type=program"}, {a, b, c}, false};
  EXPECT_EQ(batch::RunSet(invocation, {}, request), 1);
  EXPECT_EQ(Out(), "");
  EXPECT_EQ(Err(),
            "zt5307-batch: " + b +
                ": Scan type: 'program' is none of the options: OFF CHANNEL CH RESUME (PROGRAM needs a frequency "
                "program: \"Freq.program\" RX ONLY or RX/TX)\nzt5307-batch: " +
                b + " was left as it was\n");
  EXPECT_EQ(Contents(b), b_before);
  for (const std::string& file : {a, c}) {
    EXPECT_EQ(ByteAt(file, 0xEF80), 9) << file;
    EXPECT_EQ(ByteAt(file, 0xEF81), 0x07) << file;
    EXPECT_EQ(ByteAt(file, 0xEF7C), 0x00) << file;  // PROGRAM
    EXPECT_NE(ByteAt(file, 0xEF79) & 0x04, 0) << file;
  }
  // Each replaced file is kept as Save keeps it.
  EXPECT_TRUE(BackupHolds(a_before));
  EXPECT_TRUE(BackupHolds(c_before));
  EXPECT_FALSE(BackupHolds(b_before));
}

TEST_F(SetCommand, DryRunPrintsTheChangesAndWritesNothing) {
  const std::string a = CloneFile("A.RMX", SampleRadioMemory());
  const std::string before = Contents(a);
  batch::SetRequest request{{"Scan ref. [msec]=150", "Busy timer[sec]=5", "Tx meter=ant c"}, {a}, true};
  EXPECT_EQ(batch::RunSet(invocation, {}, request), 0) << Err();
  EXPECT_EQ(Out(), a + ": Scan ref. [msec]: 130 -> 150\n" + a + ": Tx meter: RF -> ANT C\n");
  EXPECT_EQ(Contents(a), before);
}

TEST_F(SetCommand, RefusesWhatEditingRefuses) {
  const std::string a = CloneFile("A.RMX", SampleRadioMemory());
  const std::string before = Contents(a);
  struct Case {
    std::string assignment;
    bool expert;
    std::string reason;  // after "FILE: "
  };
  const Case cases[] = {
      {"Max user ch No.=161", false, "Max user ch No.: '161': Max user ch No. must be 1 to 160"},
      {"Max user ch No.=1x", false, "Max user ch No.: '1x': Max user ch No. must be 1 to 160"},
      {"Scan ref. [msec]=300", false, "Scan ref. [msec]: '300': Scan ref. [msec] must be 100 to 200"},
      {"Tx meter=OFF", false, "Tx meter: 'OFF' is none of the options: RF ANT C"},
      {"ITU ch use=DISABLE", false, "ITU ch use: may be changed only with --expert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    EXPECT_EQ(batch::RunSet(invocation, {c.expert, false}, {{c.assignment}, {a}, false}), 1);
    EXPECT_EQ(Err(), "zt5307-batch: " + a + ": " + c.reason + "\nzt5307-batch: " + a + " was left as it was\n");
    EXPECT_EQ(Contents(a), before);
  }
  // With --expert the locked settings may change.
  EXPECT_EQ(batch::RunSet(invocation, {true, false}, {{"ITU ch use=DISABLE"}, {a}, false}), 0) << Err();
  EXPECT_EQ(ByteAt(a, 0xEF70) & 0x20, 0);
  // A name the Common screen does not show is a wrong command line.
  EXPECT_EQ(batch::RunSet(invocation, {}, {{"Volume=3"}, {a}, false}), 2);
  EXPECT_NE(Err().find("'Volume' is no setting of the Common screen; they are Tx meter, "), std::string::npos);
}

}  // namespace
}  // namespace zt::testing

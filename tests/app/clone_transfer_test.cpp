#include "clone/clone_transfer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <deque>
#include <ostream>

#include "app/program_clone.h"
#include "clone/clone_context.h"
#include "clone/simulated_radio.h"
#include "core/text.h"
#include "platform/console.h"
#include "support/fake_line.h"
#include "support/program_fixture.h"

namespace zt::testing {
namespace {

constexpr int kBlocks = 126;
constexpr int kBase = 0xE000;

// Frames written out here by hand, independently of the program's frame builder.
Bytes Hex(const std::vector<int>& values) {
  Bytes out;
  char digits[3];
  for (int v : values) {
    std::snprintf(digits, sizeof digits, "%02X", v & 0xFF);
    out.push_back(static_cast<std::uint8_t>(digits[0]));
    out.push_back(static_cast<std::uint8_t>(digits[1]));
  }
  return out;
}

Bytes ExpectedDataFrame(int to, int from, int address, const Bytes& data) {
  std::vector<int> payload{address >> 8, address & 0xFF, static_cast<int>(data.size())};
  for (std::uint8_t b : data) payload.push_back(b);
  int sum = 0;
  for (int p : payload) sum += p;
  payload.push_back((256 - sum % 256) % 256);
  Bytes out{0xFE, 0xFE, static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(from), 0xE4};
  const Bytes text = Hex(payload);
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0xFD);
  return out;
}

Bytes Pattern(int multiplier, int offset) {
  Bytes out(4032);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>((i * multiplier + offset) & 0xFF);
  return out;
}

Bytes BlockOf(const Bytes& memory, int k) {
  const auto start = memory.begin() + (k - 1) * 32;
  return Bytes(start, start + 32);
}

std::string Bar(const std::string& word, int filled) {
  return word + std::string(static_cast<std::size_t>(filled), 'o') +
         std::string(static_cast<std::size_t>(31 - filled), '.');
}

struct CloneFixture : ProgramFixture {
  CloneFixture() {
    program.image.LoadMemoryMap(program.map);
    program.image.WriteBytes(kBase, original);
    line.Attach(test.serial);
    line.snapshot = [this]() { return TrimRight(program.screen.TextAt(25, 1, 41)); };
  }

  int Run(CloneMode mode) {
    started_ms = test.clock.NowMs();
    const int result = zt::TransferWithRadio(program, mode);
    ended_ms = test.clock.NowMs();
    return result;
  }

  // Blocks of the image that hold the radio's bytes.
  int BlocksFromRadio() const {
    int count = 0;
    for (int k = 1; k <= kBlocks; ++k) {
      const Bytes block = BlockOf(program.image.Raw(), k);
      if (block == BlockOf(radio_memory, k)) {
        ++count;
      } else {
        EXPECT_EQ(block, BlockOf(original, k)) << "block " << k << " is neither the old nor the radio's";
      }
    }
    return count;
  }

  bool FirstBlocksFromRadio(int count) const {
    for (int k = 1; k <= kBlocks; ++k) {
      const Bytes expected = k <= count ? BlockOf(radio_memory, k) : BlockOf(original, k);
      if (BlockOf(program.image.Raw(), k) != expected) return false;
    }
    return true;
  }

  Bytes original = Pattern(7, 3);
  Bytes radio_memory = Pattern(13, 5);
  SimulatedRadio radio{radio_memory};
  FakeLine line{radio, test.clock, 4800};
  std::int64_t started_ms = 0;
  std::int64_t ended_ms = 0;
};

TEST(CloneTransfer, WriteSendsEveryFrameByteForByteEachAfterThePreviousEcho) {
  CloneFixture f;
  EXPECT_EQ(f.Run(CloneMode::kWrite), 0);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0);

  std::vector<Bytes> expected{{0xFE, 0xFE, 0xEE, 0xEF, 0xE3, 0x21, 0x32, 0x00, 0x01, 0xFD}};
  for (int k = 1; k <= kBlocks; ++k)
    expected.push_back(ExpectedDataFrame(0xEE, 0xEF, kBase + 32 * (k - 1), BlockOf(f.original, k)));
  expected.push_back({0xFE, 0xFE, 0xEE, 0xEF, 0xE5, 0xFD});
  ASSERT_EQ(f.line.sent.size(), expected.size());
  std::size_t echoed = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(f.line.sent[i].bytes, expected[i]) << "frame " << i;
    // Every byte sent before this frame had come back on the line.
    EXPECT_EQ(f.line.sent[i].delivered_before, echoed) << "frame " << i;
    echoed += expected[i].size();
  }
  EXPECT_EQ(f.line.delivered, echoed);  // the end frame's echo was read too

  // Block k goes out under "Sending " with k / 4 "o": 31 dots first, 31 "o" last.
  for (int k = 1; k <= kBlocks; ++k) EXPECT_EQ(f.line.sent[k].note, Bar("Sending ", k / 4)) << "block " << k;
  EXPECT_EQ(f.radio.WritesStored(), 1);
  EXPECT_EQ(f.radio.Memory(), f.original);
  EXPECT_EQ(f.program.image.Raw(), f.original);  // a write leaves the image alone
  EXPECT_EQ(f.test.serial.opened, std::vector<std::string>{"COM1: 4800,N,8,1,BIN,DS0,RB1024"});
  EXPECT_EQ(f.line.closes, 1);
}

TEST(CloneTransfer, EscDuringAWriteIsIgnored) {
  CloneFixture f;
  for (int i = 0; i < 20; ++i) f.test.console.Type(keys::kEsc);
  f.test.console.Type("x");
  EXPECT_EQ(f.Run(CloneMode::kWrite), 0);
  EXPECT_EQ(f.test.console.KeysLeft(), 0u);  // the keys were read and thrown away
  EXPECT_EQ(f.radio.WritesStored(), 1);
}

TEST(CloneTransfer, ReadReplacesTheImage) {
  CloneFixture f;
  EXPECT_EQ(f.Run(CloneMode::kRead), 0);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 0);
  EXPECT_EQ(f.program.image.Raw(), f.radio_memory);
  ASSERT_EQ(f.line.sent.size(), 1u);
  EXPECT_EQ(f.line.sent[0].bytes, (Bytes{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD}));
  EXPECT_EQ(f.program.screen.TextAt(25, 1, 41), Bar("Receiving ", 31));
}

// Each block received is followed by "Receiving " with (k + 1) / 4 "o"; nothing is shown
// before the first block, whose frame ends 10 bytes of request echo and 78 of the frame in.
TEST(CloneTransfer, ReadShowsTheProgressOfEachBlockReceived) {
  CloneFixture f;
  std::vector<std::pair<std::size_t, std::string>> shown;  // bytes delivered, message line
  f.line.on_read = [&]() {
    const std::string text = TrimRight(f.program.screen.TextAt(25, 1, 41));
    if (!shown.empty() && shown.back().second == text) return;
    shown.emplace_back(f.line.delivered, text);
  };
  EXPECT_EQ(f.Run(CloneMode::kRead), 0);
  std::vector<int> bars;
  for (const auto& [delivered, text] : shown) {
    if (text.find("Receiving") == std::string::npos) {
      EXPECT_LT(delivered, 10u + 78u) << text;
      continue;
    }
    ASSERT_EQ(text.substr(0, 10), "Receiving ");
    const int filled = static_cast<int>(std::count(text.begin(), text.end(), 'o'));
    EXPECT_EQ(text, Bar("Receiving ", filled));
    bars.push_back(filled);
  }
  std::vector<int> every_bar(32);
  for (int i = 0; i < 32; ++i) every_bar[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(bars, every_bar);
}

TEST(CloneTransfer, ReadOnPortTwoOpensCom2) {
  CloneFixture f;
  f.line.Attach(f.test.serial, "COM2");
  EXPECT_EQ(CloneTransfer(CloneContext{f.program.platform, f.program.image, f.program.map, {}}, CloneMode::kRead,
                          "2132", "0001", 4800, 2),
            0);
  EXPECT_EQ(f.test.serial.opened.back(), "COM2: 4800,N,8,1,BIN,DS0,RB1024");
}

TEST(CloneTransfer, ReadWithoutEndFrameTimesOutAboutTwoSecondsAfterTheLastBlock) {
  CloneFixture f;
  f.radio.SetFaults({.no_end_frame = true});
  EXPECT_EQ(f.Run(CloneMode::kRead), 77);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 77);
  EXPECT_EQ(f.program.image.Raw(), f.original);  // all blocks came, but no end frame: nothing is kept
  const std::int64_t silence = f.ended_ms - f.line.last_delivery_ms;
  EXPECT_GT(silence, 2000);
  EXPECT_LE(silence, 2100);
}

TEST(CloneTransfer, SilentDeviceEndsInCloneErrorAfterTwoSeconds) {
  CloneFixture f;
  f.radio.SetFaults({.silent = true});
  EXPECT_EQ(f.Run(CloneMode::kRead), 77);
  EXPECT_TRUE(f.FirstBlocksFromRadio(0));
  EXPECT_GT(f.ended_ms - f.started_ms, 2000);
  EXPECT_LE(f.ended_ms - f.started_ms, 2100);
  EXPECT_EQ(f.line.closes, 1);
}

// A missing device says so, rather than looking like a silent radio.
TEST(CloneTransfer, DeviceThatCannotBeOpenedEndsAtOnceWithItsCause) {
  CloneFixture f;
  f.test.serial.factories.clear();
  EXPECT_EQ(f.Run(CloneMode::kWrite), 68);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 68);
  EXPECT_LE(f.ended_ms - f.started_ms, 20);
  EXPECT_TRUE(f.line.sent.empty());
}

TEST(CloneTransfer, FailingPortWriteEndsInCloneError) {
  CloneFixture f;
  f.line.fail_write_number = 3;  // block 2
  EXPECT_EQ(f.Run(CloneMode::kWrite), 77);
  EXPECT_EQ(f.line.sent.size(), 2u);
  EXPECT_EQ(f.radio.WritesStored(), 0);
}

TEST(CloneTransfer, EscDuringAReadTerminatesAndLeavesTheMemoryAsItWas) {
  CloneFixture f;
  bool typed = false;
  f.line.on_read = [&]() {
    if (!typed && f.line.delivered >= 10 + 78 * 20) {
      f.test.console.Type(keys::kEsc);
      typed = true;
    }
  };
  EXPECT_EQ(f.Run(CloneMode::kRead), 1);
  EXPECT_EQ(GetErrorStatus(f.program.errors), 1);
  EXPECT_TRUE(typed);
  EXPECT_EQ(f.program.image.Raw(), f.original);
}

// A request to end the program (a hang-up) half-way: a read stops at once and changes nothing,
// a write goes on until the radio holds the whole memory.
TEST(CloneTransfer, ARequestToEndStopsAReadAtOnceButNotAWrite) {
  for (const CloneMode mode : {CloneMode::kRead, CloneMode::kWrite}) {
    SCOPED_TRACE(mode == CloneMode::kRead ? "read" : "write");
    CloneFixture f;
    std::size_t asked_at = 0;
    f.line.on_read = [&]() {
      if (asked_at == 0 && f.line.delivered >= 10 + 78 * 20) {
        f.test.console.TypeStopSignal(SIGHUP);
        asked_at = f.line.delivered;
      }
    };
    const int result = f.Run(mode);
    ASSERT_NE(asked_at, 0u);
    EXPECT_EQ(f.program.image.Raw(), f.original);
    if (mode == CloneMode::kRead) {
      EXPECT_EQ(result, 1);
      EXPECT_LT(f.line.delivered, asked_at + 2 * 78) << "the read went on";
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(f.radio.WritesStored(), 1);
      EXPECT_EQ(f.radio.Memory(), f.original);
    }
  }
}

// The terminal goes away half-way (an ssh connection dropped): a write still ends with the
// whole memory on the radio; a read ends with the terminal, changing nothing.
TEST(CloneTransfer, ALostTerminalEndsAReadButNotAWrite) {
  for (const CloneMode mode : {CloneMode::kRead, CloneMode::kWrite}) {
    SCOPED_TRACE(mode == CloneMode::kRead ? "read" : "write");
    CloneFixture f;
    bool closed = false;
    f.line.on_read = [&]() {
      if (!closed && f.line.delivered >= 10 + 78 * 20) {
        f.test.console.CloseInput();
        closed = true;
      }
    };
    if (mode == CloneMode::kRead) {
      EXPECT_THROW(f.Run(mode), TerminalClosed);
    } else {
      EXPECT_EQ(f.Run(mode), 0);
      EXPECT_EQ(f.radio.WritesStored(), 1);
      EXPECT_EQ(f.radio.Memory(), f.original);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(f.program.image.Raw(), f.original);
  }
}

struct RadioFaultCase {
  const char* name;
  CloneMode mode;
  RadioFaults faults;
  int result;
  int blocks_from_radio;      // read: the first blocks replaced (all or none)
  bool radio_stores = false;  // write: the radio took the whole memory
};

// gtest shows a case by its name, in test lists and failures.
void PrintTo(const RadioFaultCase& c, std::ostream* out) { *out << c.name; }

class RadioFaultTest : public ::testing::TestWithParam<RadioFaultCase> {};

TEST_P(RadioFaultTest, EndsAsExpected) {
  const RadioFaultCase& c = GetParam();
  CloneFixture f;
  f.radio.SetFaults(c.faults);
  EXPECT_EQ(f.Run(c.mode), c.result);
  EXPECT_EQ(GetErrorStatus(f.program.errors), c.result);
  if (c.mode == CloneMode::kRead) {
    EXPECT_TRUE(f.FirstBlocksFromRadio(c.blocks_from_radio))
        << "expected the first " << c.blocks_from_radio << " blocks, got " << f.BlocksFromRadio();
  } else {
    EXPECT_EQ(f.program.image.Raw(), f.original);
    EXPECT_EQ(f.radio.WritesStored(), c.radio_stores ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RadioFaultTest,
    ::testing::Values(
        RadioFaultCase{"WrongChecksumAtBlock10", CloneMode::kRead, {.bad_checksum_block = 10}, 77, 0},
        RadioFaultCase{"WrongChecksumAtBlock1", CloneMode::kRead, {.bad_checksum_block = 1}, 77, 0},
        RadioFaultCase{"WrongChecksumAtBlock126", CloneMode::kRead, {.bad_checksum_block = 126}, 77, 0},
        RadioFaultCase{"WrongChecksumAtBlock60", CloneMode::kRead, {.bad_checksum_block = 60}, 77, 0},
        RadioFaultCase{"EndFrameAfterBlock3", CloneMode::kRead, {.end_after_block = 3}, 77, 0},
        RadioFaultCase{"EndFrameAfterBlock125", CloneMode::kRead, {.end_after_block = 125}, 77, 0},
        RadioFaultCase{"AddressOfTheNextBlockAt10", CloneMode::kRead, {.bad_address_block = 10}, 77, 0},
        RadioFaultCase{"ChangedEchoOfTheReadRequest", CloneMode::kRead, {.bad_echo_frame = 0}, 77, 0},
        RadioFaultCase{"NoiseBeforeBlock5", CloneMode::kRead, {.noise_before_frame = 5}, 0, 126},
        RadioFaultCase{"NoiseBeforeTheEndFrame", CloneMode::kRead, {.noise_before_frame = 127}, 0, 126},
        RadioFaultCase{"NoiseBeforeTheEcho", CloneMode::kRead, {.noise_before_frame = 0}, 0, 126},
        RadioFaultCase{"LineDeadAfterBlock50", CloneMode::kRead, {.silent_after_block = 50}, 77, 0},
        RadioFaultCase{"ChangedEchoOfTheWriteRequest", CloneMode::kWrite, {.bad_echo_frame = 0}, 77, 0},
        RadioFaultCase{"ChangedEchoOfBlock5", CloneMode::kWrite, {.bad_echo_frame = 5}, 77, 0},
        RadioFaultCase{"ChangedEchoOfBlock126", CloneMode::kWrite, {.bad_echo_frame = 126}, 77, 0},
        RadioFaultCase{"ChangedEchoOfTheEndFrame", CloneMode::kWrite, {.bad_echo_frame = 127}, 77, 0, true},
        RadioFaultCase{"NoiseBeforeTheEchoOfBlock3", CloneMode::kWrite, {.noise_before_frame = 3}, 0, 0, true},
        RadioFaultCase{"NoEchoAfterBlock20", CloneMode::kWrite, {.silent_after_block = 20}, 77, 0},
        RadioFaultCase{"SilentDuringAWrite", CloneMode::kWrite, {.silent = true}, 77, 0}),
    [](const ::testing::TestParamInfo<RadioFaultCase>& param_info) { return std::string(param_info.param.name); });

// A line that echoes the program's frames and, after the Nth of them, puts given bytes on it.
class ScriptedPeer final : public LinePeer {
 public:
  std::vector<Bytes> after_frame;  // index: frames of the program seen so far, 1-based
  bool echo = true;
  void LineReceive(const std::uint8_t* data, std::size_t size) override {
    for (std::size_t i = 0; i < size; ++i) {
      if (echo) output_.push_back(data[i]);
      if (data[i] == 0xFD) {
        ++frames_;
        if (frames_ < static_cast<int>(after_frame.size())) {
          const Bytes& extra = after_frame[static_cast<std::size_t>(frames_)];
          output_.insert(output_.end(), extra.begin(), extra.end());
        }
      }
    }
  }
  std::vector<std::uint8_t> LineTakeOutput() override {
    Bytes out;
    out.swap(output_);
    return out;
  }
  void LineReset() override {}

 private:
  int frames_ = 0;
  Bytes output_;
};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes LowerCase(Bytes frame) {
  for (auto& b : frame) {
    if (b >= 'A' && b <= 'F') b = static_cast<std::uint8_t>(b - 'A' + 'a');
  }
  return frame;
}

struct ScriptCase {
  const char* name;
  CloneMode mode;
  Bytes after_request;  // on the line after the request's echo
  int result;
  int blocks_from_radio;
  bool echo = true;  // the line echoes the request; otherwise after_request stands for the echo
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class ScriptedLineTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedLineTest, EndsAsExpected) {
  const ScriptCase& c = GetParam();
  ProgramFixture f;
  f.program.image.LoadMemoryMap(f.program.map);
  const Bytes original = Pattern(7, 3);
  f.program.image.WriteBytes(kBase, original);
  ScriptedPeer peer;
  peer.echo = c.echo;
  peer.after_frame = {{}, c.after_request};
  FakeLine line(peer, f.test.clock);
  line.Attach(f.test.serial);
  EXPECT_EQ(TransferWithRadio(f.program, c.mode), c.result);
  const Bytes radio = Pattern(13, 5);
  for (int k = 1; k <= kBlocks; ++k) {
    const Bytes expected = k <= c.blocks_from_radio ? BlockOf(radio, k) : BlockOf(original, k);
    EXPECT_EQ(BlockOf(f.program.image.Raw(), k), expected) << "block " << k;
  }
}

Bytes RadioBlock(int k) { return ExpectedDataFrame(0xEF, 0xEE, kBase + 32 * (k - 1), BlockOf(Pattern(13, 5), k)); }
// The radio's data frames of block `first` to the last.
Bytes BlocksFrom(int first) {
  Bytes out;
  for (int k = first; k <= kBlocks; ++k) {
    const Bytes frame = RadioBlock(k);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}
const Bytes kRadioEnd{0xFE, 0xFE, 0xEF, 0xEE, 0xE5, 0xFD};
const Bytes kReadRequest{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD};

INSTANTIATE_TEST_SUITE_P(
    Frames, ScriptedLineTest,
    ::testing::Values(
        ScriptCase{"EndFrameAfterThreeBlocksFails", CloneMode::kRead,
                   Concat({RadioBlock(1), RadioBlock(2), RadioBlock(3), kRadioEnd}), 77, 0},
        ScriptCase{"AllBlocksAndTheEndFrameFinish", CloneMode::kRead, Concat({BlocksFrom(1), kRadioEnd}), 0, 126},
        ScriptCase{"EndFrameAtOnceFails", CloneMode::kRead, kRadioEnd, 77, 0},
        ScriptCase{"LowerCaseHexIsRead", CloneMode::kRead, Concat({LowerCase(RadioBlock(1)), BlocksFrom(2), kRadioEnd}),
                   0, 126},
        ScriptCase{"BlockOutOfOrder", CloneMode::kRead, Concat({RadioBlock(1), RadioBlock(3), kRadioEnd}), 77, 0},
        ScriptCase{"NoiseWithoutPreambleTimesOut", CloneMode::kRead, Bytes(300, 0x55), 77, 0},
        ScriptCase{"FrameNeverEndsTimesOut", CloneMode::kRead,
                   Concat({RadioBlock(1), {0xFE, 0xFE, 0xEF, 0xEE, 0xE4, '0', '0'}}), 77, 0},
        ScriptCase{"EndFrameWithExtraByte", CloneMode::kRead,
                   Concat({RadioBlock(1), {0xFE, 0xFE, 0xEF, 0xEE, 0xE5, 0x00, 0xFD}}), 77, 0},
        ScriptCase{"UnknownFrame", CloneMode::kRead, {0xFE, 0xFE, 0xEF, 0xEE, 0xE7, 0xFD}, 77, 0},
        ScriptCase{"NoiseBeforeTheFrameIsDropped", CloneMode::kRead,
                   Concat({{0x00, 0xFD, 0x41}, RadioBlock(1), BlocksFrom(2), kRadioEnd}), 0, 126},
        ScriptCase{"TwoFramesTogetherAreBothHandled", CloneMode::kRead,
                   Concat({RadioBlock(1), RadioBlock(2), BlocksFrom(3), kRadioEnd}), 0, 126},
        ScriptCase{"DataFrameFromTheRadioDuringAWrite", CloneMode::kWrite, RadioBlock(1), 77, 0},
        ScriptCase{"EndFrameFromTheRadioDuringAWrite", CloneMode::kWrite, kRadioEnd, 77, 0}),
    [](const ::testing::TestParamInfo<ScriptCase>& param_info) { return std::string(param_info.param.name); });

// Which rule a frame falls under, and where it is cut before its echo is compared.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, ScriptedLineTest,
    ::testing::Values(
        // The request's echo pattern ranks above the radio's end frame, wherever it stands.
        ScriptCase{"EarlierRuleWinsOverEarlierPosition", CloneMode::kRead,
                   Concat({{0xFE, 0xFE, 0xEF, 0xEE, 0xE5, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD},
                           RadioBlock(1),
                           BlocksFrom(2),
                           kRadioEnd}),
                   0, 126},
        ScriptCase{
            "EchoWithOnePreamble", CloneMode::kRead,
            Concat({{0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD}, RadioBlock(1), BlocksFrom(2), kRadioEnd}),
            0, 126, false},
        ScriptCase{"EchoWithNoiseBetweenThePreambles", CloneMode::kRead,
                   Concat({{0xFE, 0x00, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD},
                           RadioBlock(1),
                           BlocksFrom(2),
                           kRadioEnd}),
                   0, 126, false},
        ScriptCase{
            "EchoWithAnExtraByte", CloneMode::kRead,
            Concat({{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0x00, 0xFD}, RadioBlock(1), kRadioEnd}), 77,
            0, false},
        ScriptCase{"EchoOfAWriteRequestDuringARead", CloneMode::kRead,
                   Concat({{0xFE, 0xFE, 0xEE, 0xEF, 0xE3, 0x21, 0x32, 0x00, 0x01, 0xFD}, RadioBlock(1), kRadioEnd}), 77,
                   0, false},
        ScriptCase{"NoEchoAtAllTimesOut", CloneMode::kRead, {}, 77, 0, false},
        ScriptCase{"EchoOfTheRequestTwice", CloneMode::kRead, Concat({kReadRequest, BlocksFrom(1), kRadioEnd}), 0, 126},
        ScriptCase{"EndFrameWithNoiseBetweenThePreambles", CloneMode::kRead,
                   Concat({BlocksFrom(1), {0xFE, 0x00, 0xFE, 0xEF, 0xEE, 0xE5, 0xFD}}), 0, 126}),
    [](const ::testing::TestParamInfo<ScriptCase>& param_info) { return std::string(param_info.param.name); });

// A port that hands out prepared chunks, one per read, once the program has sent something.
// Bytes already waiting when the port opens come with the first read.
class ChunkPort final : public SerialPort {
 public:
  explicit ChunkPort(std::deque<Bytes> chunks, Bytes waiting = {})
      : chunks_(std::move(chunks)), waiting_(std::move(waiting)) {}
  err::ErrorCode Write(const std::vector<std::uint8_t>&) override {
    sent_ = true;
    return err::kNone;
  }
  err::ErrorCode ReadAvailable(std::vector<std::uint8_t>& out) override {
    if (largest_buffer_ != nullptr) *largest_buffer_ = std::max(*largest_buffer_, out.size());
    out.insert(out.end(), waiting_.begin(), waiting_.end());
    waiting_.clear();
    if (sent_ && !chunks_.empty()) {
      out.insert(out.end(), chunks_.front().begin(), chunks_.front().end());
      chunks_.pop_front();
    }
    return err::kNone;
  }
  // Keeps the largest size the reception buffer had when the program came to read.
  void WatchBuffer(std::size_t* largest) { largest_buffer_ = largest; }

 private:
  std::deque<Bytes> chunks_;
  Bytes waiting_;
  bool sent_ = false;
  std::size_t* largest_buffer_ = nullptr;
};

// A peer that sends complete frames as fast as the line takes them cannot make the reception
// buffer grow: every frame that arrived is worked off before the next read.
TEST(CloneTransfer, AFloodOfCompleteFramesKeepsTheBufferSmall) {
  ProgramFixture f;
  f.program.image.LoadMemoryMap(f.program.map);
  Bytes echoes;
  for (int i = 0; i < 2000; ++i) echoes.insert(echoes.end(), kReadRequest.begin(), kReadRequest.end());
  std::size_t largest = 0;
  f.test.serial.factories["COM1"] = [&]() -> std::unique_ptr<SerialPort> {
    auto port = std::make_unique<ChunkPort>(std::deque<Bytes>(200, echoes));
    port->WatchBuffer(&largest);
    return port;
  };
  EXPECT_EQ(zt::TransferWithRadio(f.program, CloneMode::kRead), 77);  // never a block: times out
  EXPECT_LT(largest, 4096u);
}

TEST(CloneTransfer, AFrameThatGrowsWithoutEndStillFailsWhenItEnds) {
  ProgramFixture f;
  f.program.image.LoadMemoryMap(f.program.map);
  Bytes flood{0xFE};
  flood.insert(flood.end(), 100000, '0');
  const Bytes request{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD};
  f.test.serial.factories["COM1"] = [&]() -> std::unique_ptr<SerialPort> {
    return std::make_unique<ChunkPort>(std::deque<Bytes>{request, flood, Concat({{0xFD}, kRadioEnd})});
  };
  EXPECT_EQ(zt::TransferWithRadio(f.program, CloneMode::kRead), 77);
}

// An end frame left on the line from before would end the read at once, with nothing read.
TEST(CloneTransfer, BytesWaitingBeforeTheRequestAreDiscarded) {
  ProgramFixture f;
  f.program.image.LoadMemoryMap(f.program.map);
  f.test.serial.factories["COM1"] = [&]() -> std::unique_ptr<SerialPort> {
    return std::make_unique<ChunkPort>(std::deque<Bytes>{Concat({kReadRequest, BlocksFrom(1), kRadioEnd})}, kRadioEnd);
  };
  EXPECT_EQ(zt::TransferWithRadio(f.program, CloneMode::kRead), 0);
  EXPECT_EQ(f.program.image.Raw(), Pattern(13, 5));
}

// Bytes that keep coming without completing a frame do not hold off the time-out.
TEST(CloneTransfer, TimeOutCountsFromTheLastCompleteFrameNotTheLastByte) {
  ProgramFixture f;
  f.program.image.LoadMemoryMap(f.program.map);
  ScriptedPeer peer;
  Bytes endless{0xFE, 0xFE, 0xEF, 0xEE, 0xE4};
  endless.insert(endless.end(), 5000, '0');  // ten seconds of text at 4800 bits per second
  peer.after_frame = {{}, endless};
  FakeLine line(peer, f.test.clock, 4800);
  line.Attach(f.test.serial);
  const std::int64_t started = f.test.clock.NowMs();
  EXPECT_EQ(zt::TransferWithRadio(f.program, CloneMode::kRead), 77);
  const std::int64_t echo_done = started + 20 + 10 * 10 * 1000 / 4800;  // Delay, then the echo
  EXPECT_GT(f.test.clock.NowMs() - echo_done, 2000);
  EXPECT_LE(f.test.clock.NowMs() - echo_done, 2100);
  EXPECT_LT(line.delivered, kReadRequest.size() + endless.size());
}

Bytes WithByte(Bytes frame, std::size_t at, std::uint8_t value) {
  frame[at] = value;
  return frame;
}

// Frames that a lenient reading of the hexadecimal text would take as good.
INSTANTIATE_TEST_SUITE_P(
    MalformedText, ScriptedLineTest,
    ::testing::Values(
        // "0Z" would read as 00, the byte the checksum expects.
        ScriptCase{"NonHexDigit", CloneMode::kRead,
                   Concat({WithByte(ExpectedDataFrame(0xEF, 0xEE, kBase, Bytes(32, 0)), 10, 'Z'), kRadioEnd}), 77, 0},
        ScriptCase{"ExtraCharacter", CloneMode::kRead,
                   Concat({[] {
                             Bytes b = RadioBlock(1);
                             b.insert(b.end() - 1, '0');
                             return b;
                           }(),
                           kRadioEnd}),
                   77, 0}),
    [](const ::testing::TestParamInfo<ScriptCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zt::testing

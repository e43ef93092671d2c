#include "clone/simulated_radio.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "clone/clone_frames.h"

namespace zt {
namespace {

const Bytes kReadRequest{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD};
const Bytes kWriteRequest{0xFE, 0xFE, 0xEE, 0xEF, 0xE3, 0x21, 0x32, 0x00, 0x01, 0xFD};
const Bytes kPcEnd{0xFE, 0xFE, 0xEE, 0xEF, 0xE5, 0xFD};
const Bytes kRadioEnd{0xFE, 0xFE, 0xEF, 0xEE, 0xE5, 0xFD};

Bytes Memory() {
  Bytes out(4032);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>((i * 13 + 5) & 0xFF);
  return out;
}

// A data frame written out by hand.
Bytes Frame(int to, int from, int address, const Bytes& memory, int k) {
  std::vector<int> payload{address >> 8, address & 0xFF, 32};
  for (int i = 0; i < 32; ++i) payload.push_back(memory[static_cast<std::size_t>((k - 1) * 32 + i)]);
  int sum = 0;
  for (int p : payload) sum += p;
  payload.push_back((256 - sum % 256) % 256);
  Bytes out{0xFE, 0xFE, static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(from), 0xE4};
  char digits[3];
  for (int p : payload) {
    std::snprintf(digits, sizeof digits, "%02X", p);
    out.push_back(static_cast<std::uint8_t>(digits[0]));
    out.push_back(static_cast<std::uint8_t>(digits[1]));
  }
  out.push_back(0xFD);
  return out;
}

Bytes RadioFrame(const Bytes& memory, int k) { return Frame(0xEF, 0xEE, 0xE000 + 32 * (k - 1), memory, k); }

Bytes Join(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes FullRead(const Bytes& memory) {
  std::vector<Bytes> parts{kReadRequest};
  for (int k = 1; k <= 126; ++k) parts.push_back(RadioFrame(memory, k));
  parts.push_back(kRadioEnd);
  return Join(parts);
}

TEST(SimulatedRadio, EchoesEveryByte) {
  SimulatedRadio radio(Memory());
  Bytes noise;
  for (int i = 0; i < 256; ++i) noise.push_back(static_cast<std::uint8_t>(i));
  radio.Receive(noise);
  EXPECT_EQ(radio.TakeOutput(), noise);
  EXPECT_FALSE(radio.HasOutput());
}

TEST(SimulatedRadio, AnswersAReadWithItsBlocksAndAnEndFrame) {
  SimulatedRadio radio(Memory());
  radio.Receive(kReadRequest);
  EXPECT_EQ(radio.TakeOutput(), FullRead(Memory()));
  EXPECT_EQ(radio.ReadsAnswered(), 1);
}

TEST(SimulatedRadio, IgnoresARequestForAnotherModel) {
  SimulatedRadio radio(Memory());
  const Bytes other{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x33, 0x00, 0x01, 0xFD};
  radio.Receive(other);
  EXPECT_EQ(radio.TakeOutput(), other);  // the line's echo only
}

std::vector<Bytes> WriteFrames(const Bytes& memory, int blocks) {
  std::vector<Bytes> frames{kWriteRequest};
  for (int k = 1; k <= blocks; ++k) frames.push_back(Frame(0xEE, 0xEF, 0xE000 + 32 * (k - 1), memory, k));
  frames.push_back(kPcEnd);
  return frames;
}

TEST(SimulatedRadio, StoresACompleteWrite) {
  SimulatedRadio radio;
  const Bytes memory = Memory();
  for (const Bytes& f : WriteFrames(memory, 126)) radio.Receive(f);
  EXPECT_EQ(radio.Memory(), memory);
  EXPECT_EQ(radio.WritesStored(), 1);
  EXPECT_EQ(radio.TakeOutput(), Join(WriteFrames(memory, 126)));  // echoes only
}

TEST(SimulatedRadio, KeepsItsMemoryWhenAWriteIsIncompleteOrBad) {
  const Bytes memory = Memory();
  {
    SimulatedRadio radio;
    for (const Bytes& f : WriteFrames(memory, 10)) radio.Receive(f);
    EXPECT_EQ(radio.Memory(), Bytes(4032, 0));
    EXPECT_EQ(radio.WritesStored(), 0);
  }
  {
    SimulatedRadio radio;
    auto frames = WriteFrames(memory, 126);
    frames[7][10] ^= 0x01;  // a hex digit of block 7
    for (const Bytes& f : frames) radio.Receive(f);
    EXPECT_EQ(radio.Memory(), Bytes(4032, 0));
    EXPECT_EQ(radio.WritesStored(), 0);
  }
}

TEST(SimulatedRadio, AnAlteredStoredByteChangesOnlyThatByteOfTheMemory) {
  const Bytes memory = Memory();
  const struct {
    int address;
    std::size_t changed;  // offset of the byte kept changed; none past the memory
  } cases[] = {{0xE000, 0}, {0xE455, 0x455}, {0xEFBF, 4031}};
  for (const auto& c : cases) {
    RadioFaults faults;
    faults.alter_stored_address = c.address;
    SimulatedRadio radio(Bytes(4032, 0), faults);
    for (const Bytes& f : WriteFrames(memory, 126)) radio.Receive(f);
    Bytes expected = memory;
    expected[c.changed] ^= 0x01;
    EXPECT_EQ(radio.Memory(), expected) << std::hex << c.address;
    EXPECT_EQ(radio.TakeOutput(), Join(WriteFrames(memory, 126)));  // the echoes are true
  }
}

TEST(SimulatedRadio, InjectedReadFaults) {
  const Bytes memory = Memory();
  const Bytes good = FullRead(memory);
  const std::size_t frame_at = kReadRequest.size();  // where block 1 starts in the output
  auto block_at = [&](int k) { return frame_at + static_cast<std::size_t>(k - 1) * 78; };
  {
    SimulatedRadio radio(memory, {.no_end_frame = true});
    radio.Receive(kReadRequest);
    EXPECT_EQ(radio.TakeOutput(), Bytes(good.begin(), good.end() - 6));
  }
  {
    SimulatedRadio radio(memory, {.bad_checksum_block = 3});
    radio.Receive(kReadRequest);
    const Bytes out = radio.TakeOutput();
    ASSERT_EQ(out.size(), good.size());
    const Bytes frame3(out.begin() + static_cast<long>(block_at(3)), out.begin() + static_cast<long>(block_at(4)));
    const auto decoded = DecodeDataText(Bytes(frame3.begin() + 5, frame3.end() - 1));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->sum_ok);
    EXPECT_EQ(decoded->address, 0xE040);
    // Only the two checksum digits before block 3's FD differ.
    int differences = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (out[i] == good[i]) continue;
      ++differences;
      EXPECT_TRUE(i == block_at(4) - 3 || i == block_at(4) - 2) << i;
    }
    EXPECT_GE(differences, 1);
  }
  {
    SimulatedRadio radio(memory, {.bad_address_block = 3});
    radio.Receive(kReadRequest);
    const Bytes out = radio.TakeOutput();
    const auto decoded = DecodeDataText(
        Bytes(out.begin() + static_cast<long>(block_at(3)) + 5, out.begin() + static_cast<long>(block_at(4)) - 1));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->sum_ok);
    EXPECT_EQ(decoded->address, 0xE060);
  }
  {
    SimulatedRadio radio(memory, {.noise_before_frame = 2});
    radio.Receive(kReadRequest);
    Bytes expected = good;
    const Bytes noise = NoiseBytes();
    expected.insert(expected.begin() + static_cast<long>(block_at(2)), noise.begin(), noise.end());
    EXPECT_EQ(radio.TakeOutput(), expected);
  }
  {
    SimulatedRadio radio(memory, {.bad_echo_frame = 0});
    radio.Receive(kReadRequest);
    Bytes expected = good;
    expected[5] ^= 0x01;
    EXPECT_EQ(radio.TakeOutput(), expected);
  }
  {
    SimulatedRadio radio(memory, {.silent_after_block = 2});
    radio.Receive(kReadRequest);
    EXPECT_EQ(radio.TakeOutput(), Bytes(good.begin(), good.begin() + static_cast<long>(block_at(3))));
  }
  {
    SimulatedRadio radio(memory, {.silent = true});
    radio.Receive(kReadRequest);
    EXPECT_TRUE(radio.TakeOutput().empty());
  }
}

TEST(SimulatedRadio, ChangedEchoDuringAWriteHitsTheNamedFrame) {
  const Bytes memory = Memory();
  const auto frames = WriteFrames(memory, 126);
  for (int n : {0, 1, 126, 127}) {
    SimulatedRadio radio(Bytes(4032, 0), {.bad_echo_frame = n});
    for (std::size_t i = 0; i < frames.size(); ++i) {
      radio.Receive(frames[i]);
      const Bytes echo = radio.TakeOutput();
      ASSERT_EQ(echo.size(), frames[i].size());
      int differences = 0;
      for (std::size_t j = 0; j < echo.size(); ++j) differences += echo[j] != frames[i][j];
      EXPECT_EQ(differences, static_cast<int>(i) == n ? 1 : 0) << "frame " << i << " fault at " << n;
      EXPECT_EQ(echo.back(), 0xFD);
    }
    EXPECT_EQ(radio.WritesStored(), 1);  // the radio itself heard the frames right
  }
}

TEST(SimulatedRadio, CloneTextRoundTrip) {
  SimulatedRadio radio(Memory());
  const std::string text = RadioMemoryToCloneText(radio.Memory(), radio.Map(), "2132", "0001");
  EXPECT_EQ(text.size(), 9082u);
  EXPECT_EQ(text.substr(0, 10), "21320001\r\n");
  EXPECT_EQ(text.substr(10, 8), "E0002005");
  Bytes back(4032, 0);
  ASSERT_TRUE(CloneTextToRadioMemory(text, radio.Map(), "2132", "0001", back));
  EXPECT_EQ(back, Memory());

  for (const std::string& bad : {std::string("21320002\r\n") + text.substr(10), text.substr(0, text.size() - 74),
                                 text.substr(0, 20) + "G" + text.substr(21)}) {
    Bytes kept(4032, 7);
    EXPECT_FALSE(CloneTextToRadioMemory(bad, radio.Map(), "2132", "0001", kept));
    EXPECT_EQ(kept, Bytes(4032, 7));
  }
}

}  // namespace
}  // namespace zt

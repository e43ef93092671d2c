#include "clone/clone_frames.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(CloneFrames, TakeFrameCutsFromTheFirstPreambleToTheNextEnd) {
  struct Case {
    Bytes buffer;
    std::optional<Bytes> frame;
    Bytes left;
  };
  const Case cases[] = {
      {{}, std::nullopt, {}},
      {{0x01, 0xFD, 0x02}, std::nullopt, {}},  // no preamble: nothing can come of these bytes
      {{0x01, 0xFE, 0xFE, 0xEE}, std::nullopt, {0xFE, 0xFE, 0xEE}},
      {{0x01, 0xFD, 0xFE, 0xFE, 0xE5, 0xFD, 0x07}, Bytes{0xFE, 0xFE, 0xE5, 0xFD}, {0x07}},
      {{0xFE, 0xFD, 0xFE, 0xAA, 0xFD}, Bytes{0xFE, 0xFD}, {0xFE, 0xAA, 0xFD}},
  };
  for (const Case& c : cases) {
    Bytes buffer = c.buffer;
    EXPECT_EQ(TakeFrame(buffer), c.frame);
    EXPECT_EQ(buffer, c.left);
  }
}

TEST(CloneFrames, DataFramePayloadAddsUpToZero) {
  const Bytes frame = DataFrame(0xEE, 0xEF, 0xEFA0, Bytes(32, 0xAB));
  ASSERT_EQ(frame.size(), 78u);
  EXPECT_EQ(std::string(frame.begin() + 5, frame.begin() + 11), "EFA020");
  const auto payload = DecodeDataText(Bytes(frame.begin() + 5, frame.end() - 1));
  ASSERT_TRUE(payload);
  EXPECT_TRUE(payload->sum_ok);
  EXPECT_EQ(payload->address, 0xEFA0);
  EXPECT_EQ(payload->length, 32);
  EXPECT_EQ(payload->data, Bytes(32, 0xAB));
  EXPECT_EQ(CloneChecksum({0xE0, 0x00, 0x20}), 0x00);
  EXPECT_EQ(CloneChecksum({0x01}), 0xFF);
}

TEST(CloneFrames, DecodeDataTextWantsAnEvenRunOfHexDigits) {
  auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  EXPECT_TRUE(DecodeDataText(text("e0002000")));
  EXPECT_FALSE(DecodeDataText(text("E000200")));
  EXPECT_FALSE(DecodeDataText(text("E00020 0")));
  EXPECT_FALSE(DecodeDataText(text("E00020")));  // no checksum
  EXPECT_FALSE(DecodeDataText(text("")));
}

}  // namespace
}  // namespace zt

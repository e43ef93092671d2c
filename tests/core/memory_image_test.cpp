#include "core/memory_image.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

struct LoadedImage : ::testing::Test {
  void SetUp() override { image.LoadMemoryMap(map); }
  MemoryMap map;
  MemoryImage image;
};

TEST_F(LoadedImage, MapTilesTheImageWith126BlocksOf32Bytes) {
  EXPECT_EQ(image.Size(), 4032);
  for (auto b : image.Raw()) ASSERT_EQ(b, 0);
  ASSERT_EQ(map.blocks.size(), 126u);
  EXPECT_EQ(map.blocks.front().address, 0xE000);
  EXPECT_EQ(map.blocks.back().address, 0xEFA0);
  for (const auto& block : map.blocks) EXPECT_EQ(block.length, 0x20);
}

TEST_F(LoadedImage, WritesPastTheEndAreDroppedAndReadsAreCut) {
  image.WriteBytes(0xEFA0, Bytes(33, 0x5A));
  EXPECT_EQ(image.Size(), 4032);
  EXPECT_EQ(image.ReadByte(0xEFBF), 0x5A);
  EXPECT_EQ(image.ReadBytes(0xEFB0, 32).size(), 16u);
  EXPECT_TRUE(image.ReadBytes(0xF000, 4).empty());
  image.WriteBytes(0xDFFF, {1, 2});  // the byte before E000 is dropped
  EXPECT_EQ(image.ReadByte(0xE000), 2);
}

TEST_F(LoadedImage, BitsAreReadModifyWriteOfOneByte) {
  image.WriteByte(0xE100, 0x01);
  image.SetBit(7, 0xE100);
  EXPECT_EQ(image.ReadByte(0xE100), 0x81);
  image.ClearBit(0, 0xE100);
  EXPECT_EQ(image.ReadByte(0xE100), 0x80);
  EXPECT_EQ(image.GetBit(7, 0xE100), 1);
  image.PutBit(6, 0xE100, 5);
  EXPECT_EQ(image.ReadByte(0xE100), 0xC0);
  image.PutBit(9, 0xE100, 1);  // no such bit: nothing changes
  EXPECT_EQ(image.ReadByte(0xE100), 0xC0);
}

TEST(HexText, ConvertsBothWays) {
  EXPECT_EQ(BytesToHex({0x00, 0x0A, 0xFF}), "000AFF");
  EXPECT_EQ(BytesToHex({}), "");
  EXPECT_EQ(HexToBytes("000aff"), (Bytes{0x00, 0x0A, 0xFF}));
  EXPECT_EQ(HexToBytes("ABC"), (Bytes{0xAB}));
  EXPECT_EQ(HexToBytes("3Z3 ZZ"), (Bytes{0x03, 0x03, 0x00}));
}

TEST(PackedDecimal, AcceptsOnlyDigitPairs) {
  EXPECT_TRUE(IsBcd({0x12, 0x99}));
  EXPECT_FALSE(IsBcd({0x9A}));
  EXPECT_FALSE(IsBcd({0x1F}));
  EXPECT_FALSE(IsBcd({0xA0}));
  EXPECT_TRUE(IsBcd({}));
}

}  // namespace
}  // namespace zt

// Crafted clone files loaded as the program loads them, then checked: the bytes the check
// repairs and the error number it gives for the first area found wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "radio/image_check.h"
#include "radio_fixture.h"
#include "support/temp_tree.h"

namespace zt::testing {
namespace {

// The memory as a clone file: the header, then 126 lines of address, length and 32 data bytes.
std::string CloneText(const MemoryImage& image) {
  std::string text = "21320001\r\n";
  for (int address = 0xE000; address <= 0xEFA0; address += 0x20) {
    text += BytesToHex(Bytes{static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF)}) +
            "20" + BytesToHex(image.ReadBytes(address, 32)) + "\r\n";
  }
  return text;
}

struct Expect {
  int address;
  std::string hex;  // the bytes there after the load and the check
};

struct Case {
  const char* what;
  std::function<void(RadioTest&)> craft;
  int result;
  std::vector<Expect> after;
};

std::string Hex(std::string_view text) { return BytesToHex(TextToBytes(text)); }

struct CraftedCloneFile : RadioTest {
  TempTree dir;

  void Run(const Case& c) {
    MakeLegal();
    c.craft(*this);
    dir.Write("CRAFTED.RMX", CloneText(image));
    image.WriteBytes(0xE000, Bytes(4032, 0));
    ASSERT_EQ(LoadCloneFile(CloneContext{test.platform, image, map, {}}, dir.Path("CRAFTED.RMX"), "2132", "0001"), 0)
        << c.what;
    EXPECT_EQ(CheckImage(Memory()), c.result) << c.what;
    for (const Expect& e : c.after) {
      EXPECT_EQ(BytesToHex(At(e.address, static_cast<int>(e.hex.size() / 2))), e.hex)
          << c.what << std::hex << " at " << e.address;
    }
  }
};

TEST_F(CraftedCloneFile, LoadedAndCheckedGivesTheRepairsAndTheFirstError) {
  const std::string empty_record = "FFFFFFFF0020202020202020FFFFFFFF";
  const Case cases[] = {
      {"legal file", [](RadioTest&) {}, 0, {{0xE020, "02182000004449535452455302182000"}, {0xEF70, "A07F75"}}},
      {"settings out of their limits, foreign identification, dirty information text",
       [](RadioTest& t) {
         t.Put(0xEF73, 0x5A);
         t.Put(0xEF74, Bytes{0x00, 0x01, 0x61});
         t.Put(0xEF80, 0xB5);
         t.Put(0xEF83, 0x13);
         t.Put(0xEF70, 0x66);  // bits 6 and 2 set; Freq.program transmitting without receiving
         t.Put(0xEF7C, 0x00);  // PROGRAM, which then is not allowed
         t.Put(0xEFB0, Text("ANOTHER RADIO   "));
         t.Put(0xE000, Bytes{'s', 'h', 'i', 'p', 0x07, 0xC9, 0x7F});
       },
       0,
       {{0xEF70, "20"},
        {0xEF73, "00030160"},
        {0xEF7C, "01"},
        {0xEF80, "05"},
        {0xEF83, "12"},
        {0xEFB0, Hex("ZI2132-0001 TAVO")},
        {0xE000, Hex("ship   ")}}},
      {"a bad channel above Max user ch No. is emptied",
       [](RadioTest& t) {
         t.Put(0xEF75, Bytes{0x00, 0x05});
         t.PutUserChannel(10, 30'000'000, 0, "FAR", 4'125'000);
       },
       0,
       {{UserChannelAddress(10), empty_record}}},
      {"a bad channel in use is reported and kept",
       [](RadioTest& t) { t.PutUserChannel(10, 30'000'000, 0, "FAR", 4'125'000); },
       81,
       {{UserChannelAddress(10), "30000000004641522020202004125000"}}},
      {"transmit ranges after the first missing one are erased",
       [](RadioTest& t) { t.Put(0xEEC8, Bytes(8, 0xFF)); },
       0,
       {{0xEEC0, "0400000004438000"}, {0xEED0, std::string(16 * 8, 'F')}}},
      {"a repeated indication, a mode that may transmit but not receive",
       [](RadioTest& t) {
         t.Put(0xEF5F, Text("USB"));
         t.image.ClearBit(3, 0xEF71);
         t.image.SetBit(3, 0xEF72);
       },
       83,
       {{0xEF5F, Hex("USB")}, {0xEF71, "7775"}}},
      {"an ITU simplex channel in its band but in no transmit range",
       [](RadioTest& t) {
         t.PutRange(0xEF10, 4'000'000, 4'500'000);
         t.PutItuChannel(0, 2, 4'450'000, 0);
       },
       82,
       {{ItuChannelAddress(1), "044500000020202020202020FFFFFFFF"}}},
      {"bad ranges come first; the channels are still repaired",
       [](RadioTest& t) {
         t.PutRange(0xEEB0, 2'000'000, 1'000'000);
         t.PutUserChannel(0, -1, 9, "x", -1);
       },
       80,
       {{UserChannelAddress(0), "02182000002020202020202002182000"}}},
  };
  for (const Case& c : cases) Run(c);
}

}  // namespace
}  // namespace zt::testing

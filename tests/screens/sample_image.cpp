#include "screens/sample_image.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/layer_contexts.h"
#include "app/program.h"
#include "radio/field_directory.h"
#include "radio/range_tables.h"

namespace zt::testing {
namespace {

Bytes Hz(std::int64_t hz) { return EncodeBcd(hz, 8); }

void PutRange(MemoryImage& m, int address, std::int64_t lower, std::int64_t higher) {
  m.WriteBytes(address, Hz(lower));
  m.WriteBytes(address + 4, Hz(higher));
}

void PutChannel(MemoryImage& m, int address, std::int64_t rx, std::int64_t tx, const std::string& comment) {
  ChannelRecord record;
  record.rx = rx < 0 ? Bytes(4, 0xFF) : Hz(rx);
  record.mode = 0;
  record.comment = comment + std::string(7 - comment.size(), ' ');
  record.tx = tx < 0 ? Bytes(4, 0xFF) : Hz(tx);
  record.Write(m, address);
}

}  // namespace

void FillSampleImage(Program& program) {
  MemoryImage& m = program.image;
  m.LoadMemoryMap(program.map);
  PutRange(m, 0xEEB0, 30'000, 29'999'999);
  const std::int64_t tx[11][2] = {{1'605'000, 3'999'999},   {4'000'000, 4'438'000},   {6'200'000, 6'525'000},
                                  {8'100'000, 8'815'000},   {12'230'000, 13'200'000}, {16'360'000, 17'410'000},
                                  {18'780'000, 18'900'000}, {19'680'000, 19'800'000}, {22'000'000, 22'855'000},
                                  {25'070'000, 25'210'000}, {26'100'000, 26'175'000}};
  for (int i = 0; i < 11; ++i) PutRange(m, 0xEEB8 + 8 * i, tx[i][0], tx[i][1]);
  const int band_range[8] = {1, 2, 3, 4, 5, 6, 8, 9};  // the transmit range of each ITU band
  for (int b = 0; b < 8; ++b) PutRange(m, 0xEF10 + 8 * b, tx[band_range[b]][0], tx[band_range[b]][1]);

  m.WriteBytes(0xEF50, TextToBytes("USBR3E AMLSBAFSFSK CW"));
  // Common settings and the modes' receive and transmit enables.
  m.WriteBytes(0xEF70, Bytes{0xA0, 0x7F, 0x75, 0x00, 0x03, 0x01, 0x60, 0x10, 0x13, 0x0E,
                             0x00, 0x00, 0x01, 0x04, 0x00, 0x02, 0x05, 0x01, 0xC2, 0x12});
  m.WriteBytes(0xE000, TextToBytes("TV-H385VS DEFAULT MEMORY        "));

  const std::int64_t distress[6] = {2'182'000, 4'125'000, 6'215'000, 8'291'000, 12'290'000, 16'420'000};
  const char* comments[6] = {"DISTRES", "DS 4M", "DS 6M", "DS 8M", "DS 12M", "DS 16M"};
  for (int ch = 0; ch <= 160; ++ch) {
    const bool used = ch < 6;
    PutChannel(m, UserChannelAddress(ch), used ? distress[ch] : -1, used ? distress[ch] : -1, used ? comments[ch] : "");
  }
  const std::vector<std::vector<int>> itu = {
      {4146, 4149, 4417},
      {6224, 6227, 6230, 6516},
      {8294, 8297},
      {12353, 12356, 12359, 12362, 12365},
      {16528, 16531, 16534, 16537, 16540, 16543, 16546},
      {18825, 18828, 18831, 18834, 18837, 18840, 18843},
      {22159, 22162, 22165, 22168, 22171, 22174, 22177},
      {25100, 25103, 25106, 25109, 25112, 25115, 25118},
  };
  for (int b = 0; b < 8; ++b) {
    for (int k = 0; k < 9; ++k) {
      const std::size_t n = static_cast<std::size_t>(k);
      const std::int64_t hz =
          n < itu[static_cast<std::size_t>(b)].size() ? itu[static_cast<std::size_t>(b)][n] * 1000LL : -1;
      PutChannel(m, ItuChannelAddress(9 * b + k), hz, -1, "");
    }
  }
  m.WriteBytes(0xEFB0, TextToBytes("ZI2132-0001 TAVO"));
  RebuildRangeTables(RadioOf(program));
  RebuildModeTables(RadioOf(program));
  MarkClean(program.history, program.image);  // as a load leaves it
}

}  // namespace zt::testing

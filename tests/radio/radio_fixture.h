// A fresh memory image that tests fill byte by byte, with its tables and settings, and a legal
// image to start from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/memory_image.h"
#include "core/settings.h"
#include "radio/field_directory.h"
#include "radio/radio_memory.h"
#include "radio/radio_state.h"
#include "support/test_platform.h"

namespace zt::testing {

inline Bytes Freq(std::int64_t hz) { return EncodeBcd(hz, 8); }
inline Bytes Text(std::string_view text) { return TextToBytes(text); }

struct RadioTest : ::testing::Test {
  RadioTest() { image.LoadMemoryMap(map); }

  TestPlatform test;
  MemoryMap map;
  MemoryImage image;
  RadioState radio;
  Settings settings;
  int screen_code = 0;  // the screen whose fields FieldText shows

  RadioMemory Memory() { return RadioMemory{image, radio, settings.general_coverage, settings.printable_chars}; }

  void Put(int address, const Bytes& bytes) { image.WriteBytes(address, bytes); }
  void Put(int address, std::uint8_t byte) { image.WriteByte(address, byte); }
  std::uint8_t At(int address) const { return image.ReadByte(address); }
  Bytes At(int address, int count) const { return image.ReadBytes(address, count); }
  void OnScreen(int code) { screen_code = code; }

  void PutRange(int address, std::int64_t lower, std::int64_t higher) {
    Put(address, Freq(lower));
    Put(address + 4, Freq(higher));
  }
  void PutUserChannel(int n, std::int64_t rx, int mode, std::string_view comment, std::int64_t tx) {
    const int a = UserChannelAddress(n);
    Put(a, rx < 0 ? EmptyFrequency() : Freq(rx));
    Put(a + 4, static_cast<std::uint8_t>(mode));
    Put(a + 5, Text(std::string(comment) + std::string(7 - comment.size(), ' ')));
    Put(a + 12, tx < 0 ? EmptyFrequency() : Freq(tx));
  }
  void PutItuChannel(int band, int channel, std::int64_t hz, int mode) {
    const int a = ItuChannelAddress(9 * band + channel - 1);
    Put(a, hz < 0 ? EmptyFrequency() : Freq(hz));
    Put(a + 4, static_cast<std::uint8_t>(mode));
    Put(a + 5, Text("       "));
    Put(a + 12, EmptyFrequency());
  }

  // A memory every check accepts: the marine ranges, seven distinct modes, a few channels.
  void MakeLegal() {
    PutRange(0xEEB0, 30'000, 29'999'999);
    const std::int64_t tx[11][2] = {{1'605'000, 3'999'999},   {4'000'000, 4'438'000},   {6'200'000, 6'525'000},
                                    {8'100'000, 8'815'000},   {12'230'000, 13'200'000}, {16'360'000, 17'410'000},
                                    {18'780'000, 18'900'000}, {19'680'000, 19'800'000}, {22'000'000, 22'855'000},
                                    {25'070'000, 25'210'000}, {26'100'000, 26'175'000}};
    for (int i = 0; i < 11; ++i) PutRange(0xEEB8 + 8 * i, tx[i][0], tx[i][1]);
    const int itu[8] = {1, 2, 3, 4, 5, 6, 8, 9};  // the transmit ranges of the eight bands
    for (int b = 0; b < 8; ++b) PutRange(0xEF10 + 8 * b, tx[itu[b]][0], tx[itu[b]][1]);
    Put(0xEF50, Text("USBR3E AMLSBAFSFSK CW"));
    Put(0xEF70, Bytes{0xA0, 0x7F, 0x75, 0x00, 0x03, 0x01, 0x60, 0x10, 0x13, 0x0E,
                      0x00, 0x00, 0x01, 0x04, 0x00, 0x02, 0x05, 0x01, 0xC2, 0x12});
    Put(0xE000, Text("TV-H385VS DEFAULT MEMORY        "));
    PutUserChannel(0, 2'182'000, 0, "DISTRES", 2'182'000);
    PutUserChannel(1, 4'125'000, 0, "DS 4M", 4'125'000);
    for (int n = 2; n <= 160; ++n) PutUserChannel(n, -1, 0, "", -1);
    for (int b = 0; b < 8; ++b) {
      for (int k = 1; k <= 9; ++k) PutItuChannel(b, k, -1, 0);
    }
    PutItuChannel(0, 1, 4'146'000, 0);
    Put(0xEFB0, Text("ZI2132-0001 TAVO"));
  }
};

}  // namespace zt::testing

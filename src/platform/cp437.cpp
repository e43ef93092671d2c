#include "platform/cp437.h"

#include <array>

namespace zt {
namespace {

constexpr std::array<char32_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 8
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 16
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 24
};

constexpr std::array<char32_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

// Nearest ASCII characters of codes 0-31 and 128-255.
constexpr char kControlAscii[] = " oo****o*o******><|!PS_|^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"   // 128
    "EaAooouuyOUcLYPf"   // 144
    "aiounNao?--?\?!<>"  // 160
    "###|+++++++|++++"   // 176
    "++++-+++++++=+++"   // 192
    "+++++++++++#####"   // 208
    "aBGpSsutFOOd8fen"   // 224
    "=+><()/~o..vn2# ";  // 240
static_assert(sizeof(kControlAscii) == 33 && sizeof(kHighAscii) == 129);

// Codes drawn by each letter of the VT100 line-drawing set.
struct LineGroup {
  char letter;
  std::array<std::uint8_t, 5> codes;  // 0 ends a shorter list
};
constexpr LineGroup kLineGroups[] = {
    {'q', {196, 205}},                 // horizontal
    {'x', {179, 186}},                 // vertical
    {'l', {218, 201, 213, 214}},       // upper left corner
    {'k', {191, 187, 184, 183}},       // upper right corner
    {'m', {192, 200, 212, 211}},       // lower left corner
    {'j', {217, 188, 190, 189}},       // lower right corner
    {'t', {195, 198, 199, 204}},       // tee pointing right
    {'u', {180, 181, 182, 185}},       // tee pointing left
    {'v', {193, 207, 208, 202}},       // tee pointing up
    {'w', {194, 209, 210, 203}},       // tee pointing down
    {'n', {197, 216, 215, 206}},       // cross
    {'a', {176, 177, 178}},            // shades
    {'0', {219, 220, 221, 222, 223}},  // blocks
    {'`', {4}},                        // diamond
    {'f', {248}},                      // degree
    {'g', {241}},                      // plus-minus
    {'y', {243}},                      // less or equal
    {'z', {242}},                      // greater or equal
    {'{', {227}},                      // pi
    {'}', {156}},                      // pound sign
    {'~', {7, 249, 250, 254}},         // bullet
    {'-', {24, 30}},                   // arrow up
    {'.', {25, 31}},                   // arrow down
    {'+', {26, 16}},                   // arrow right
    {',', {27, 17}},                   // arrow left
};

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) {
  if (code < 32) return kControlGlyphs[code];
  if (code == 127) return 0x2302;
  if (code < 128) return code;
  return kHighGlyphs[code - 128];
}

int UnicodeToCp437(char32_t code_point) {
  if (code_point < 128) return static_cast<int>(code_point);
  for (int i = 0; i < 128; ++i) {
    if (kHighGlyphs[static_cast<std::size_t>(i)] == code_point) return 128 + i;
  }
  return -1;
}

char Cp437LineDrawing(std::uint8_t code) {
  if (code == 0) return 0;
  for (const LineGroup& group : kLineGroups) {
    for (std::uint8_t member : group.codes) {
      if (member == code) return group.letter;
    }
  }
  return 0;
}

char Cp437ToAscii(std::uint8_t code) {
  if (code < 32) return kControlAscii[code];
  if (code == 127) return '^';
  if (code < 128) return static_cast<char>(code);
  return kHighAscii[code - 128];
}

std::string Utf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

}  // namespace zt

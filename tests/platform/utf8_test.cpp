#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace zt {
namespace {

using Kind = Utf8Char::Kind;

TEST(DecodeUtf8, TakesOneCharacterOrTellsWhatStopsIt) {
  struct Case {
    const char* name;
    std::string bytes;
    Kind kind;
    std::size_t length;
    char32_t code_point;
  };
  const Case cases[] = {
      {"ASCII", "Ab", Kind::kCodePoint, 1, U'A'},
      {"two bytes", "\xc3\xa9x", Kind::kCodePoint, 2, U'\u00e9'},
      {"three bytes", "\xe2\x94\x80", Kind::kCodePoint, 3, U'\u2500'},
      {"four bytes", "\xf0\x9f\x98\x80", Kind::kCodePoint, 4, U'\U0001f600'},
      {"a lone continuation byte",
       "\x80"
       "a",
       Kind::kMalformed, 1, 0},
      {"an overlong lead byte", "\xc1\x81", Kind::kMalformed, 1, 0},
      {"a lead byte beyond F4", "\xf5\x80\x80\x80", Kind::kMalformed, 1, 0},
      {"broken off before its third byte",
       "\xe2\x94"
       "a",
       Kind::kMalformed, 2, 0},
      {"cut short at the end", "\xf0\x9f\x98", Kind::kIncomplete, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Utf8Char got = DecodeUtf8(c.bytes);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.length, c.length);
    if (c.kind == Kind::kCodePoint) {
      EXPECT_EQ(got.code_point, c.code_point);
    }
  }
}

}  // namespace
}  // namespace zt

// Reading UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace zt {

struct Utf8Char {
  enum class Kind {
    kCodePoint,   // a whole sequence, `code_point`
    kMalformed,   // a byte that starts no sequence, or a sequence broken off by a byte that does not continue it
    kIncomplete,  // the bytes end inside a sequence; more may follow
  };
  Kind kind = Kind::kMalformed;
  // The bytes taken: the sequence; the malformed bytes up to the next byte that may start a
  // character (at least one); for an incomplete sequence, all bytes.
  std::size_t length = 0;
  char32_t code_point = 0;
};

// The character at the start of `bytes` (not empty). A sequence is a lead byte C2 to DF (two
// bytes), E0 to EF (three) or F0 to F4 (four), then continuation bytes 80 to BF.
Utf8Char DecodeUtf8(std::string_view bytes);

}  // namespace zt

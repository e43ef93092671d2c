#include "platform/utf8.h"

namespace zt {

Utf8Char DecodeUtf8(std::string_view bytes) {
  using Kind = Utf8Char::Kind;
  const auto lead = static_cast<unsigned char>(bytes.front());
  if (lead < 0x80) return {Kind::kCodePoint, 1, lead};
  std::size_t length = 0;
  char32_t code_point = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code_point = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code_point = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code_point = lead & 0x07;
  } else {
    return {Kind::kMalformed, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {Kind::kIncomplete, i};
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xc0) != 0x80) return {Kind::kMalformed, i};
    code_point = (code_point << 6) | (next & 0x3f);
  }
  return {Kind::kCodePoint, length, code_point};
}

}  // namespace zt

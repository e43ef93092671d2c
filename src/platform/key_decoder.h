// Turns the bytes a terminal sends into key events (a character, or a named key with the
// modifiers the terminal reports). Pure: bytes go in, keys come out, no terminal involved.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace zt {

class KeyDecoder {
 public:
  // `utf8`: the terminal sends UTF-8, so multi-byte characters that code page 437 has become
  // their CP437 code; other bytes above 127 are dropped.
  explicit KeyDecoder(bool utf8 = true);

  // Adds (or replaces) an escape sequence that stands for a key, e.g. from the terminal's
  // description. Sequences are matched before the general xterm, VT and rxvt forms.
  void AddSequence(std::string_view bytes, Key key);

  void Feed(std::string_view bytes);
  // The next complete key, or nothing while the bytes so far may still begin a longer
  // sequence. With `timed_out` (no byte came for a moment) an unfinished sequence is taken
  // as it stands: a lone Esc is the Esc key.
  std::optional<Key> Next(bool timed_out = false);
  // True while bytes wait that do not make a key yet.
  bool Pending() const { return start_ < buffer_.size(); }
  // How many bytes wait undecoded.
  std::size_t Buffered() const { return buffer_.size() - start_; }
  void Clear() {
    buffer_.clear();
    start_ = 0;
    skipping_ = false;
  }

 private:
  struct Step {
    std::size_t consumed = 0;  // bytes used up (0: more bytes needed)
    std::optional<Key> key;    // none: the bytes were swallowed
    bool skip_rest = false;    // an overlong sequence: its rest is dropped as it comes
  };
  Step DecodeEscape(bool timed_out) const;
  Step DecodeCharacter(bool timed_out) const;

  bool utf8_;
  std::map<std::string, Key, std::less<>> sequences_;
  // Bytes waiting are buffer_[start_, end): taking a key moves start_ on, so a large burst (a
  // long paste read at once) is decoded in linear time.
  std::string_view Rest() const { return std::string_view(buffer_).substr(start_); }
  std::string buffer_;
  std::size_t start_ = 0;
  // The rest of an overlong control sequence is being dropped (up to its final byte).
  bool skipping_ = false;
};

}  // namespace zt

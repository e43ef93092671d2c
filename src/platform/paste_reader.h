// The keys of the terminal's input with bracketed pastes taken apart: the bounds of a paste
// are removed, its keys are marked as pasted, and a paste always ends — at its end marker,
// after a second without a byte (a terminal or multiplexer may lose the end marker), and
// after 64 KiB (the rest of it is dropped). Pure: bytes and times go in, keys come out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_decoder.h"

namespace zt {

struct InputKey {
  Key key;
  bool pasted = false;  // the key came from a paste, not from the keyboard
};

// What a key of a paste is typed as: a line end is Enter, a tab Tab; other control keys
// (Ctrl-C among them) and extended keys are no part of pasted text.
std::optional<Key> PastedKey(const Key& key);

class PasteReader {
 public:
  // A paste without a byte for this long is over.
  static constexpr std::int64_t kQuietEndMs = 1000;
  // The most bytes of one paste that become keys.
  static constexpr std::uint64_t kMaxPasteBytes = 64 * 1024;

  // `max_paste_bytes`: the bound of one paste (smaller only where a test needs it small).
  explicit PasteReader(bool utf8 = true, std::uint64_t max_paste_bytes = kMaxPasteBytes)
      : decoder_(utf8), max_paste_bytes_(max_paste_bytes) {}

  // The decoder, to add the terminal's own sequences.
  KeyDecoder& Decoder() { return decoder_; }

  // Bytes that arrived at `now_ms`.
  void Feed(std::string_view bytes, std::int64_t now_ms);
  // The next key, or nothing while the bytes so far do not make one. `timed_out`: the rest
  // of an escape sequence did not follow in time (see KeyDecoder::Next).
  std::optional<InputKey> Next(bool timed_out = false);
  // No byte is waiting at `now_ms`: a paste whose last byte came kQuietEndMs ago or longer is over.
  void NoInputAt(std::int64_t now_ms);
  // When a paste in progress ends for lack of bytes; nothing when no paste is in progress.
  std::optional<std::int64_t> PasteDeadline() const;

  // What is left of the paste in progress is dropped, the bytes still to come with it included.
  void DropPaste();
  // Every key that has arrived is dropped, and so is the rest of a paste in progress.
  void DropWaiting();
  // Forgets everything, a paste in progress included (the input starts afresh).
  void Clear();

  // True while bytes wait that do not make a key yet.
  bool Pending() const { return decoder_.Pending(); }
  bool InPaste() const { return in_paste_; }
  std::int64_t LastByteMs() const { return last_byte_ms_; }
  std::uint64_t MaxPasteBytes() const { return max_paste_bytes_; }
  // Bytes of the current (or last) paste taken as keys.
  std::uint64_t PasteBytesTaken() const { return paste_taken_; }

 private:
  // Bytes of the input decoded so far.
  std::uint64_t Position() const { return fed_ - decoder_.Buffered(); }

  KeyDecoder decoder_;
  std::uint64_t max_paste_bytes_;
  std::uint64_t fed_ = 0;
  std::int64_t last_byte_ms_ = 0;
  bool in_paste_ = false;
  bool dropping_ = false;
  std::uint64_t paste_start_ = 0;  // the position just after the paste's start marker
  std::uint64_t paste_taken_ = 0;
};

}  // namespace zt

#include "platform/paste_reader.h"

#include "platform/console.h"

namespace zt {

std::optional<Key> PastedKey(const Key& key) {
  if (key == keys::kCtrlEnter || key == keys::kEnter) return keys::kEnter;
  if (key == keys::kTab) return key;
  if (key.IsCharacter() && static_cast<unsigned char>(key.ch) >= 0x20) return key;
  return std::nullopt;
}

void PasteReader::Feed(std::string_view bytes, std::int64_t now_ms) {
  if (bytes.empty()) return;
  decoder_.Feed(bytes);
  fed_ += bytes.size();
  last_byte_ms_ = now_ms;
}

std::optional<InputKey> PasteReader::Next(bool timed_out) {
  while (auto key = decoder_.Next(timed_out)) {
    if (*key == keys::kPasteStart) {
      if (!in_paste_) {
        in_paste_ = true;
        dropping_ = false;
        paste_start_ = Position();
        paste_taken_ = 0;
      }
    } else if (*key == keys::kPasteEnd) {
      in_paste_ = false;
      dropping_ = false;
    } else if (!in_paste_) {
      return InputKey{*key, false};
    } else if (!dropping_) {
      // The key's bytes end where the decoder stands now; past the bound the paste is cut.
      const std::uint64_t taken = Position() - paste_start_;
      if (taken > max_paste_bytes_) {
        dropping_ = true;
        continue;
      }
      paste_taken_ = taken;
      if (auto typed = PastedKey(*key)) return InputKey{*typed, true};
    }
  }
  return std::nullopt;
}

void PasteReader::NoInputAt(std::int64_t now_ms) {
  if (in_paste_ && now_ms - last_byte_ms_ >= kQuietEndMs) {
    in_paste_ = false;
    dropping_ = false;
  }
}

std::optional<std::int64_t> PasteReader::PasteDeadline() const {
  if (!in_paste_) return std::nullopt;
  return last_byte_ms_ + kQuietEndMs;
}

void PasteReader::DropPaste() {
  if (in_paste_) dropping_ = true;
}

void PasteReader::DropWaiting() {
  while (Next(false)) {
  }
  decoder_.Clear();
  DropPaste();
}

void PasteReader::Clear() {
  decoder_.Clear();
  in_paste_ = false;
  dropping_ = false;
  paste_taken_ = 0;
}

}  // namespace zt

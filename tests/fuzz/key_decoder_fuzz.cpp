// Arbitrary terminal input through the key decoder and the paste reader, split at arbitrary
// points, with bracketed pastes, pauses that end a paste and pastes past their bound.
//
// Input: byte 0 chooses the run: bit 0 wraps the rest in a paste start and repeats it past
// the bound; bit 1 lets the pieces come with pauses (a paste may then end for lack of bytes).
// Byte 1 seeds the lengths of the pieces; the rest are the bytes the terminal sends.
//
// Checked: nothing crashes; every key is well formed (a character without modifiers, or a
// named key the keyboard has with modifiers it knows; never a paste bound or another event);
// pasted keys are text, Enter or Tab; no paste takes more than its bound; and without pauses
// the keys are the same however the bytes were split.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/paste_reader.h"

namespace {

// The bound of a paste, far smaller than the terminal's 64 KiB so that every input that
// passes it stays quick; the bound's logic does not depend on its size.
constexpr std::uint64_t kPasteBound = 512;

using zt::InputKey;
using zt::PasteReader;

// The key's fields as bytes: kind, code, character, modifiers.
std::string Bytes(const zt::Key& key) {
  return {static_cast<char>(key.kind), static_cast<char>(key.code), key.ch, static_cast<char>(key.mods)};
}

void Fail(const char* what, const zt::Key& key) {
  std::fprintf(stderr, "%s:", what);
  for (unsigned char c : Bytes(key)) std::fprintf(stderr, " %02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

// The named keys a terminal's bytes can stand for.
bool IsKeyboardCode(zt::KeyCode code) {
  const int scan = static_cast<int>(code);
  const auto f = [](int n) { return static_cast<int>(zt::keys::F(n).code); };
  switch (code) {
    case zt::KeyCode::kBackTab:
    case zt::KeyCode::kHome:
    case zt::KeyCode::kUp:
    case zt::KeyCode::kPgUp:
    case zt::KeyCode::kLeft:
    case zt::KeyCode::kRight:
    case zt::KeyCode::kEnd:
    case zt::KeyCode::kDown:
    case zt::KeyCode::kPgDn:
    case zt::KeyCode::kIns:
    case zt::KeyCode::kDel:
      return true;
    default:
      return (scan >= f(1) && scan <= f(10)) || scan == f(11) || scan == f(12);
  }
}

void Check(const InputKey& key, const PasteReader& reader) {
  const zt::Key& k = key.key;
  constexpr std::uint8_t kKnownModifiers = zt::kShift | zt::kAlt | zt::kCtrl;
  const bool character = k.IsCharacter() && k.code == zt::KeyCode::kNone && k.mods == zt::kNoModifier;
  const bool named = k.IsNamed() && IsKeyboardCode(k.code) && k.ch == 0 && (k.mods & ~kKnownModifiers) == 0;
  if (!character && !named) Fail("not a well-formed key", k);
  if (key.pasted) {
    const bool text =
        character && (static_cast<unsigned char>(k.ch) >= 0x20 || k == zt::keys::kEnter || k == zt::keys::kTab);
    if (!text) Fail("a pasted key that is no text", k);
  }
  if (reader.PasteBytesTaken() > reader.MaxPasteBytes()) Fail("a paste past its bound", k);
}

struct Run {
  std::vector<std::string> keys;  // each with a leading '+' when pasted
};

// Feeds the bytes in pieces; with pauses, every other piece comes after a silence of a
// second or more, and a paste in progress may end there.
Run Decode(std::string_view bytes, std::uint32_t seed, bool whole, bool pauses) {
  PasteReader reader(true, kPasteBound);
  Run run;
  std::int64_t now = 1000;
  const auto take = [&](bool timed_out) {
    while (auto key = reader.Next(timed_out)) {
      Check(*key, reader);
      run.keys.push_back((key->pasted ? "+" : "") + Bytes(key->key));
    }
  };
  std::size_t at = 0;
  std::uint32_t state = seed * 2654435761u + 1;
  bool pause = false;
  while (at < bytes.size()) {
    state = state * 1103515245u + 12345u;
    const std::size_t piece = whole ? bytes.size() : 1 + (state >> 16) % 97;
    reader.Feed(bytes.substr(at, piece), now);
    at += piece;
    take(false);
    if (pauses) {
      pause = !pause;
      now += pause ? PasteReader::kQuietEndMs + static_cast<std::int64_t>(state % 500) : 10;
      reader.NoInputAt(now);
      if (pause) take(true);  // an escape sequence cut off by the pause is taken as it stands
    }
  }
  while (reader.Pending()) take(true);
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool big_paste = (data[0] & 1) != 0;
  const bool pauses = (data[0] & 2) != 0;
  const std::uint32_t seed = data[1];
  std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  if (big_paste && !bytes.empty()) {
    std::string repeated = "\x1b[200~";
    while (repeated.size() < kPasteBound + 1024) repeated += bytes;
    bytes = repeated;
  }
  const Run in_pieces = Decode(bytes, seed, false, pauses);
  if (!pauses) {
    const Run at_once = Decode(bytes, seed, true, false);
    if (at_once.keys != in_pieces.keys) {
      std::fprintf(stderr, "the keys depend on how the bytes were split (%zu against %zu keys)\n", at_once.keys.size(),
                   in_pieces.keys.size());
      std::abort();
    }
  }
  return 0;
}

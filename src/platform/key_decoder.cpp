#include "platform/key_decoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/text.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace zt {
namespace {

constexpr char kEscByte = '\x1b';
// A control sequence longer than this is garbage, not a key: it is dropped.
constexpr std::size_t kLongestSequence = 32;

using Modifiers = std::uint8_t;  // KeyModifier bits

Modifiers FromParameter(int value) {
  // xterm: parameter = 1 + (shift 1, alt 2, ctrl 4, meta 8); meta goes unseen.
  const int bits = value > 1 ? value - 1 : 0;
  return static_cast<Modifiers>(bits & (kShift | kAlt | kCtrl));
}

bool HasCtrl(Modifiers mods) { return (mods & kCtrl) != 0; }

std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  int value = -1;
  for (char c : text) {
    if (IsDigit(c)) {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 1'000'000) value = 1'000'000;
    } else if (c == ';' || c == ':') {
      values.push_back(value);
      value = -1;
    }
  }
  values.push_back(value);
  return values;
}

int ParameterAt(const std::vector<int>& values, std::size_t i, int fallback) {
  return i < values.size() && values[i] >= 0 ? values[i] : fallback;
}

std::optional<Key> CursorKey(char final, Modifiers mods) {
  switch (final) {
    case 'A':
      return Key::Named(KeyCode::kUp, mods);
    case 'B':
      return Key::Named(KeyCode::kDown, mods);
    case 'C':
      return Key::Named(KeyCode::kRight, mods);
    case 'D':
      return Key::Named(KeyCode::kLeft, mods);
    case 'H':
      return Key::Named(KeyCode::kHome, mods);
    case 'F':
      return Key::Named(KeyCode::kEnd, mods);
    case 'P':
      return Key::Named(KeyCode::kF1, mods);
    case 'Q':
      return Key::Named(keys::F(2).code, mods);
    case 'R':
      return Key::Named(keys::F(3).code, mods);
    case 'S':
      return Key::Named(keys::F(4).code, mods);
    default:
      return std::nullopt;
  }
}

// A character key reported with its Unicode value and modifiers (CSI u, modifyOtherKeys).
std::optional<Key> CharacterKey(int code, Modifiers mods) {
  switch (code) {
    case 13:
      return HasCtrl(mods) ? keys::kCtrlEnter : keys::kEnter;
    case 9:
      return (mods & kShift) != 0 ? keys::kShiftTab : keys::kTab;
    case 27:
      return keys::kEsc;
    case 8:
    case 127:
      return keys::kBackspace;
    default:
      break;
  }
  if (HasCtrl(mods) && ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '@' || code == ' ')) {
    return Key::Character(static_cast<char>(code == ' ' ? 0 : code & 0x1f));
  }
  if (code >= 32 && code < 127) return Key::Character(static_cast<char>(code));
  const int cp437 = code > 127 ? UnicodeToCp437(static_cast<char32_t>(code)) : -1;
  if (cp437 > 127) return Key::Character(static_cast<char>(cp437));
  return std::nullopt;
}

// The "CSI number ~" keys of VT220, xterm, the Linux console and rxvt.
std::optional<Key> TildeKey(int number, Modifiers mods) {
  const auto named = [mods](const Key& key) { return Key::Named(key.code, mods); };
  switch (number) {
    case 1:
    case 7:
      return named(keys::kHome);
    case 2:
      return named(keys::kIns);
    case 3:
      return named(keys::kDel);
    case 4:
    case 8:
      return named(keys::kEnd);
    case 5:
      return named(keys::kPgUp);
    case 6:
      return named(keys::kPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return named(keys::F(number - 10));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return named(keys::F(number - 11));
    case 23:
    case 24:
      return named(keys::F(number - 12));
    case 200:
      return keys::kPasteStart;
    case 201:
      return keys::kPasteEnd;
    default:
      return std::nullopt;
  }
}

std::optional<Key> CsiKey(std::string_view parameters, std::string_view intermediates, char final) {
  // Private parameters (<, =, >, ?) belong to reports such as mouse events, never to keys.
  if (!intermediates.empty()) return std::nullopt;
  if (!parameters.empty() && parameters.front() >= '<' && parameters.front() <= '?') return std::nullopt;
  const std::vector<int> values = Parameters(parameters);
  const Modifiers mods = FromParameter(ParameterAt(values, 1, 1));
  switch (final) {
    case '~':
    case '^':                                 // rxvt: the same keys with Ctrl
      if (ParameterAt(values, 0, 0) == 27) {  // xterm modifyOtherKeys: 27 ; modifiers ; code
        return CharacterKey(ParameterAt(values, 2, 0), FromParameter(ParameterAt(values, 1, 1)));
      }
      return TildeKey(ParameterAt(values, 0, 0), final == '^' ? Modifiers{kCtrl} : mods);
    case 'u':
      return CharacterKey(ParameterAt(values, 0, 0), mods);
    case 'Z':
      return keys::kShiftTab;
    case 'a':
      return Key::Named(KeyCode::kUp, kShift);  // rxvt: shifted cursor keys
    case 'b':
      return Key::Named(KeyCode::kDown, kShift);
    case 'c':
      return Key::Named(KeyCode::kRight, kShift);
    case 'd':
      return Key::Named(KeyCode::kLeft, kShift);
    default:
      return CursorKey(final, mods);
  }
}

// ESC O x: application cursor keys, F1-F4 and the application keypad.
std::optional<Key> Ss3Key(char final) {
  switch (final) {
    case 'M':
      return keys::kEnter;
    case 'a':
      return Key::Named(KeyCode::kUp, kCtrl);  // rxvt: Ctrl with the cursor keys
    case 'b':
      return Key::Named(KeyCode::kDown, kCtrl);
    case 'c':
      return keys::kCtrlRight;
    case 'd':
      return keys::kCtrlLeft;
    case 'X':
      return Key::Character('=');
    default:
      break;
  }
  if (final >= 'j' && final <= 'y') return Key::Character("*+,-./0123456789"[final - 'j']);
  return CursorKey(final, kNoModifier);
}

}  // namespace

KeyDecoder::KeyDecoder(bool utf8) : utf8_(utf8) {
  // The Linux console's F1-F5.
  for (int i = 0; i < 5; ++i) AddSequence(std::string("\x1b[[") + static_cast<char>('A' + i), keys::F(i + 1));
}

void KeyDecoder::AddSequence(std::string_view bytes, Key key) {
  if (bytes.size() < 2 || bytes.front() != kEscByte) return;  // single bytes have fixed meanings
  sequences_[std::string(bytes)] = key;
}

void KeyDecoder::Feed(std::string_view bytes) {
  // What was decoded goes before the buffer grows, so it never holds more than one burst.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<Key> KeyDecoder::Next(bool timed_out) {
  while (Pending()) {
    const auto byte = static_cast<unsigned char>(buffer_[start_]);
    Step step;
    if (skipping_) {
      // Parameter and intermediate bytes go; a final byte ends the sequence and goes too.
      if (byte < 0x20 || byte > 0x7e) {
        skipping_ = false;
        continue;
      }
      skipping_ = byte < 0x40;
      step = Step{1, std::nullopt};
    } else if (byte == 0x1b) {
      step = DecodeEscape(timed_out);
    } else if (byte == 0x7f || byte == 0x08) {
      step = Step{1, keys::kBackspace};
    } else if (byte < 0x80) {
      step = Step{1, Key::Character(static_cast<char>(byte))};
    } else if (utf8_) {
      step = DecodeCharacter(timed_out);
    } else {
      step = Step{1, std::nullopt};
    }
    if (step.consumed == 0) return std::nullopt;
    start_ += step.consumed;
    if (step.skip_rest) skipping_ = true;
    if (step.key) return step.key;
  }
  return std::nullopt;
}

KeyDecoder::Step KeyDecoder::DecodeEscape(bool timed_out) const {
  const std::string_view text = Rest();
  const Step lone_esc{1, keys::kEsc};

  // Known sequences first: the longest one that the bytes begin with, unless they may
  // still grow into a longer one.
  std::size_t best = 0;
  const Key* best_key = nullptr;
  bool may_grow = false;
  for (auto it = sequences_.lower_bound(text.substr(0, 2)); it != sequences_.end(); ++it) {
    const std::string& seq = it->first;
    if (seq.compare(0, 2, text.substr(0, 2)) != 0) break;
    if (text.substr(0, seq.size()) == seq) {
      if (seq.size() > best) {
        best = seq.size();
        best_key = &it->second;
      }
    } else if (seq.size() > text.size() && seq.compare(0, text.size(), text) == 0) {
      may_grow = true;
    }
  }
  if (may_grow && !timed_out) return Step{};
  if (best_key != nullptr) return Step{best, *best_key};

  if (text.size() == 1) return timed_out ? lone_esc : Step{};
  const char introducer = text[1];
  if (introducer == '[') {
    // The bytes are judged up to the longest sequence only, so that the result does not
    // depend on how the input was split.
    const std::size_t end = std::min(text.size(), kLongestSequence);
    std::size_t i = 2;
    while (i < end && text[i] >= 0x30 && text[i] <= 0x3f) ++i;
    const std::size_t parameters_end = i;
    while (i < end && text[i] >= 0x20 && text[i] <= 0x2f) ++i;
    if (i == kLongestSequence) return Step{i, std::nullopt, true};
    if (i == text.size()) return timed_out ? lone_esc : Step{};
    const char final = text[i];
    if (final < 0x40 || final > 0x7e) return Step{i, std::nullopt};  // broken: drop what came
    return Step{i + 1,
                CsiKey(text.substr(2, parameters_end - 2), text.substr(parameters_end, i - parameters_end), final)};
  }
  if (introducer == 'O') {
    if (text.size() == 2) return timed_out ? lone_esc : Step{};
    return Step{3, Ss3Key(text[2])};
  }
  // Esc followed by another key (Alt with a key, or two keys in quick succession).
  return lone_esc;
}

KeyDecoder::Step KeyDecoder::DecodeCharacter(bool timed_out) const {
  const Utf8Char character = DecodeUtf8(Rest());
  switch (character.kind) {
    case Utf8Char::Kind::kIncomplete:
      return timed_out ? Step{character.length, std::nullopt} : Step{};
    case Utf8Char::Kind::kMalformed:
      return Step{character.length, std::nullopt};
    case Utf8Char::Kind::kCodePoint:
      break;
  }
  const int code = UnicodeToCp437(character.code_point);
  if (code < 128) return Step{character.length, std::nullopt};  // overlong ASCII or not in the code page
  return Step{character.length, Key::Character(static_cast<char>(code))};
}

}  // namespace zt

// Keys in tests: written tersely as key strings, and shown by name in test output.
#pragma once

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"

namespace zt {

// The key a key string stands for: one character, or character 0 and the PC scan code (the
// Ctrl-arrows and Ctrl-Home/End by their own codes, as a PC keyboard sends them).
// The empty string is no key (keys::kNone).
inline Key KeyFromString(const std::string& key) {
  if (key.empty()) return keys::kNone;
  if (key.size() == 1) return Key::Character(key[0]);
  if (key.size() != 2 || key[0] != '\0') throw std::invalid_argument("not a key string");
  switch (static_cast<unsigned char>(key[1])) {
    case 115:
      return keys::kCtrlLeft;
    case 116:
      return keys::kCtrlRight;
    case 117:
      return keys::kCtrlEnd;
    case 119:
      return keys::kCtrlHome;
    default:
      return Key::Named(static_cast<KeyCode>(static_cast<unsigned char>(key[1])));
  }
}

// A key as a test script writes it: a Key, or a key string ("a", "\r").
struct ScriptKey {
  ScriptKey() = default;
  ScriptKey(const Key& k) : key(k) {}  // implicit: scripts read tersely
  ScriptKey(const char* text) : key(KeyFromString(text)) {}
  ScriptKey(const std::string& text) : key(KeyFromString(text)) {}
  operator Key() const { return key; }
  Key key;
};

// A key's name: "scan 72", "Ctrl-scan 75", "'a'", "0x1b", "resize".
inline std::string KeyName(const Key& key) {
  std::string mods;
  if ((key.mods & kCtrl) != 0) mods += "Ctrl-";
  if ((key.mods & kAlt) != 0) mods += "Alt-";
  if ((key.mods & kShift) != 0) mods += "Shift-";
  char text[16];
  switch (key.kind) {
    case KeyKind::kNone:
      return "none";
    case KeyKind::kCharacter: {
      const auto byte = static_cast<unsigned char>(key.ch);
      if (byte >= 0x20 && byte < 0x7f) {
        std::snprintf(text, sizeof text, "'%c'", key.ch);
      } else {
        std::snprintf(text, sizeof text, "0x%02x", byte);
      }
      return mods + text;
    }
    case KeyKind::kNamed:
      std::snprintf(text, sizeof text, "scan %d", static_cast<int>(key.code));
      return mods + text;
    case KeyKind::kResize:
      return "resize";
    case KeyKind::kStop:
      return "stop";
    case KeyKind::kPasteStart:
      return "paste start";
    case KeyKind::kPasteEnd:
      return "paste end";
  }
  return "?";
}

inline std::string KeyNames(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& key : keys) out += "[" + KeyName(key) + "]";
  return out;
}

// GoogleTest prints keys by name.
inline void PrintTo(const Key& key, std::ostream* out) { *out << KeyName(key); }
inline void PrintTo(const ScriptKey& key, std::ostream* out) { *out << KeyName(key.key); }
inline std::ostream& operator<<(std::ostream& out, const ScriptKey& key) { return out << KeyName(key.key); }

// A key compared with a key string, as tests expect them: EXPECT_EQ(key, "a").
inline bool operator==(const Key& key, const std::string& text) { return key == KeyFromString(text); }
inline bool operator==(const Key& key, const char* text) { return key == KeyFromString(text); }

}  // namespace zt

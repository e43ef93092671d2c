// The terminal: keys come in as key events, the text screen goes out.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/text_screen.h"

namespace zt {

// What the keyboard read gives: a key, or an event that travels with the keys.
enum class KeyKind : std::uint8_t {
  kNone,        // no key came in time
  kCharacter,   // one character (a CP437 byte; control characters such as Enter and Esc too)
  kNamed,       // a key without a character: arrows, F-keys, Ins, Del, ...
  kResize,      // the screen must change its size
  kStop,        // the program has been asked to end (SIGTERM, SIGHUP); Console::StopSignal tells which
  kPasteStart,  // the bounds of a bracketed paste, as the decoder reports them
  kPasteEnd,
};

// The named keys, numbered as the PC keyboard's scan codes.
enum class KeyCode : std::uint8_t {
  kNone = 0,
  kBackTab = 15,  // Shift-Tab
  kF1 = 59,
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPgUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPgDn = 81,
  kIns = 82,
  kDel = 83,
  kF11 = 133,
  kF12 = 134,
};

// The modifiers held with a key, as bits.
enum KeyModifier : std::uint8_t { kNoModifier = 0, kShift = 1, kAlt = 2, kCtrl = 4 };

struct Key {
  KeyKind kind = KeyKind::kNone;
  KeyCode code = KeyCode::kNone;  // of a named key
  char ch = 0;                    // of a character key
  std::uint8_t mods = kNoModifier;

  static constexpr Key Character(char c) { return Key{KeyKind::kCharacter, KeyCode::kNone, c, kNoModifier}; }
  static constexpr Key Named(KeyCode code, std::uint8_t mods = kNoModifier) {
    return Key{KeyKind::kNamed, code, 0, mods};
  }
  static constexpr Key Event(KeyKind kind) { return Key{kind, KeyCode::kNone, 0, kNoModifier}; }

  constexpr bool IsNone() const { return kind == KeyKind::kNone; }
  constexpr bool IsCharacter() const { return kind == KeyKind::kCharacter; }
  constexpr bool IsNamed() const { return kind == KeyKind::kNamed; }
  // The key as the PC keyboard knew it: Ctrl with Left, Right, Home or End made keys of their
  // own, every other modifier went unseen. A binding table falls back to it.
  constexpr Key AsPcKey() const {
    if (!IsNamed()) return *this;
    const bool ctrl_key =
        code == KeyCode::kLeft || code == KeyCode::kRight || code == KeyCode::kHome || code == KeyCode::kEnd;
    return Named(code, ctrl_key && (mods & kCtrl) != 0 ? kCtrl : kNoModifier);
  }

  friend constexpr bool operator==(const Key&, const Key&) = default;
};

namespace keys {
inline constexpr Key kNone{};
inline constexpr Key kEnter = Key::Character('\r');
inline constexpr Key kEsc = Key::Character('\x1b');
inline constexpr Key kBackspace = Key::Character('\b');
inline constexpr Key kTab = Key::Character('\t');
inline constexpr Key kCtrlEnter = Key::Character('\n');
inline constexpr Key kSpace = Key::Character(' ');
inline constexpr Key kCtrlC = Key::Character('\x03');  // raw mode: an interrupt arrives as a key
constexpr Key Ctrl(char letter) { return Key::Character(static_cast<char>(letter & 0x1f)); }
inline constexpr Key kShiftTab = Key::Named(KeyCode::kBackTab);
inline constexpr Key kUp = Key::Named(KeyCode::kUp);
inline constexpr Key kDown = Key::Named(KeyCode::kDown);
inline constexpr Key kLeft = Key::Named(KeyCode::kLeft);
inline constexpr Key kRight = Key::Named(KeyCode::kRight);
inline constexpr Key kHome = Key::Named(KeyCode::kHome);
inline constexpr Key kEnd = Key::Named(KeyCode::kEnd);
inline constexpr Key kPgUp = Key::Named(KeyCode::kPgUp);
inline constexpr Key kPgDn = Key::Named(KeyCode::kPgDn);
inline constexpr Key kIns = Key::Named(KeyCode::kIns);
inline constexpr Key kDel = Key::Named(KeyCode::kDel);
inline constexpr Key kCtrlLeft = Key::Named(KeyCode::kLeft, kCtrl);
inline constexpr Key kCtrlRight = Key::Named(KeyCode::kRight, kCtrl);
inline constexpr Key kCtrlHome = Key::Named(KeyCode::kHome, kCtrl);
inline constexpr Key kCtrlEnd = Key::Named(KeyCode::kEnd, kCtrl);
// F1..F12.
constexpr Key F(int n) {
  return Key::Named(static_cast<KeyCode>(n <= 10 ? static_cast<int>(KeyCode::kF1) + n - 1
                                                 : static_cast<int>(KeyCode::kF11) + n - 11));
}
inline constexpr Key kResize = Key::Event(KeyKind::kResize);
inline constexpr Key kStop = Key::Event(KeyKind::kStop);
inline constexpr Key kPasteStart = Key::Event(KeyKind::kPasteStart);
inline constexpr Key kPasteEnd = Key::Event(KeyKind::kPasteEnd);
}  // namespace keys

// The keyboard input ended (the terminal hung up, or a piped input reached its end).
struct TerminalClosed : std::runtime_error {
  TerminalClosed() : std::runtime_error("the terminal's input has ended") {}
};

class Console {
 public:
  virtual ~Console() = default;

  // Shows the current state of the screen buffer (only what changed since the last call).
  virtual void Present(const TextScreen& screen) = 0;
  // Waits up to timeout_ms milliseconds (-1: without limit) for a key and returns it, or
  // keys::kNone when none came in time (or the terminal changed its size); a wait without limit
  // ends with keys::kStop once the program has been asked to end. Keys come in the order they were typed, however
  // many arrive together.
  virtual Key ReadKey(int timeout_ms) = 0;
  // True when the key the last ReadKey returned came from a paste.
  virtual bool LastKeyPasted() const { return false; }
  // Throws away every key waiting now, and the rest of a paste in progress: what was typed
  // while the program was not reading keys for itself (a transfer, a shell) does not act later.
  virtual void DiscardTypeAhead() = 0;
  // Throws away what is left of a paste in progress, the keys still to come with it included.
  virtual void DropPaste() {}
  // The terminal's size in cells.
  virtual void MeasureSize(int& columns, int& rows) = 0;
  // True when the terminal shows colours (and the user has not asked for none).
  virtual bool HasColours() const = 0;
  // Writes one line of plain text at the terminal's cursor, outside the full-screen mode: the
  // start-up messages that come before the screen is taken over or after it is given back.
  virtual void PrintLine(const std::string& line) = 0;
  // Hands the terminal to another program on a cleared screen and takes it back afterwards,
  // clearing it again.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // A descriptor that becomes readable when a key arrives, for waits on several sources;
  // -1 when there is none.
  virtual int InputFd() const { return -1; }
  // The signal that asked the program to end (SIGTERM, SIGHUP), or 0.
  virtual int StopSignal() const { return 0; }
};

}  // namespace zt

// The terminal: keys come in as key strings, the text screen goes out.
#pragma once

#include <stdexcept>
#include <string>

#include "core/text_screen.h"

namespace zt {

// Key strings: one character, or character 0 followed by the PC scan code.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline const std::string kCtrlEnter = "\n";
inline const std::string kSpace = " ";
inline const std::string kCtrlC = "\x03";  // raw mode: an interrupt arrives as a key
inline std::string Extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }
inline std::string Ctrl(char letter) { return std::string(1, static_cast<char>(letter & 0x1f)); }
inline const std::string kShiftTab = Extended(15);
inline const std::string kUp = Extended(72);
inline const std::string kDown = Extended(80);
inline const std::string kLeft = Extended(75);
inline const std::string kRight = Extended(77);
inline const std::string kHome = Extended(71);
inline const std::string kEnd = Extended(79);
inline const std::string kPgUp = Extended(73);
inline const std::string kPgDn = Extended(81);
inline const std::string kIns = Extended(82);
inline const std::string kDel = Extended(83);
inline const std::string kCtrlLeft = Extended(115);
inline const std::string kCtrlRight = Extended(116);
inline const std::string kCtrlHome = Extended(119);
inline const std::string kCtrlEnd = Extended(117);
inline std::string F(int n) { return Extended(n <= 10 ? 58 + n : 122 + n); }  // F1..F12
// Not a key: what the keyboard read returns when the screen must change its size. Like any
// extended key without a meaning it makes the form editor hand back to the dispatcher, which
// then draws everything at the new size; every other reader ignores it.
inline const std::string kScreenResized = Extended(255);
// Not a key: what a waiting keyboard read returns once the program has been asked to end
// (SIGTERM, SIGHUP); Console::StopSignal tells which.
inline const std::string kStopSignal = Extended(254);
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
  // Waits up to timeout_ms milliseconds (-1: without limit) for a key and returns its key
  // string, or "" when none came in time. Keys come in the order they were typed, however
  // many arrive together.
  virtual std::string ReadKey(int timeout_ms) = 0;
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

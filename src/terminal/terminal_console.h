// The real terminal on ncursesw: the text screen shown with CP437 glyphs and DOS colours,
// keys read raw and decoded into key events.
//
// The full-screen mode starts with the first Present, ReadKey or MeasureSize, so lines
// printed before (the usage line) appear as plain lines. Suspend and Close give the terminal
// back exactly as it was found; lines printed while the screen is taken over are held and
// appear once it is given back.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/console.h"

namespace zt {

struct TerminalOptions {
  int input_fd = 0;
  int output_fd = 1;
  std::string term;        // terminal type; empty: $TERM
  bool no_colour = false;  // the user asked for no colours (NO_COLOR)
  bool unicode = true;     // the character set is UTF-8; otherwise line drawing and ASCII
  bool handle_signals = true;
  // Size of an output that is not a terminal (a file, for measurements); 0: the terminal's.
  int columns = 0;
  int rows = 0;
};

// The terminal type is unknown or cannot address the cursor.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminalConsole final : public Console {
 public:
  explicit TerminalConsole(TerminalOptions options = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Present(const TextScreen& screen) override;
  // A resize of the terminal ends the wait with "" (MeasureSize then tells the new size).
  // A lone Esc becomes the Esc key once the rest of an escape sequence has not followed for
  // a moment; a timeout that ends before then returns "", and a later call returns the Esc.
  // Throws TerminalClosed when the input has ended.
  Key ReadKey(int timeout_ms) override;
  // A paste ends at its end marker, after a second without a byte, or after 64 KiB.
  bool LastKeyPasted() const override;
  void DiscardTypeAhead() override;
  void DropPaste() override;
  void MeasureSize(int& columns, int& rows) override;
  bool HasColours() const override;
  void PrintLine(const std::string& line) override;
  void Suspend() override;
  void Resume() override;
  // Readable when bytes arrive; a key may also wait already decoded, or a lone Esc for its
  // moment to pass, so a wait on it should follow a ReadKey(0) that found nothing and be short.
  int InputFd() const override;
  int StopSignal() const override;

  // Gives the terminal back for good (the destructor does it too) and prints held lines.
  void Close();
  // True while the full-screen mode is on.
  bool Active() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zt

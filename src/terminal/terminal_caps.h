// Looks into the terminal's description without taking the terminal over.
#pragma once

#include <string>

namespace zt {

// The number of colours the terminal type (empty: $TERM) shows; 0 when it shows none or the
// type is unknown.
int TerminalColourCount(const std::string& term, int fd);

// The sequences that change the shape of the text cursor; all empty when the terminal cannot.
struct CursorStyles {
  std::string block;
  std::string underline;
  std::string reset;  // back to the terminal's own shape
  bool Available() const { return !block.empty() && !underline.empty(); }
};

// The terminal description's own Ss/Se sequences (already expanded for a blinking block and a
// blinking underline) when it has them; otherwise DECSCUSR for the terminal families known to
// take it, whose descriptions often leave the capability out; otherwise none.
CursorStyles CursorStylesFor(const std::string& term, const std::string& described_block,
                             const std::string& described_underline, const std::string& described_reset);

}  // namespace zt

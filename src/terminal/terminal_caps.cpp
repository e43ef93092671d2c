#include "terminal/terminal_caps.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

#include <array>
#include <string_view>

namespace zt {

int TerminalColourCount(const std::string& term, int fd) {
  TERMINAL* const previous = cur_term;
  int status = 0;
  if (setupterm(term.empty() ? nullptr : term.c_str(), fd, &status) != OK) {
    set_curterm(previous);
    return 0;
  }
  const int count = tigetnum("colors");
  TERMINAL* const probe = set_curterm(previous);
  del_curterm(probe);
  return count > 0 ? count : 0;
}

namespace {

// Terminal types whose terminals take DECSCUSR ("CSI n SP q"): the name itself or the name
// followed by "-" and a variant ("xterm-256color", "tmux-direct").
bool TakesDecscusr(std::string_view term) {
  static constexpr std::array<std::string_view, 13> kFamilies = {
      "xterm", "tmux", "rxvt-unicode", "alacritty", "foot",  "kitty",  "wezterm",
      "st",    "vte",  "gnome",        "konsole",   "iterm", "mintty",
  };
  for (std::string_view family : kFamilies) {
    if (term.substr(0, family.size()) != family) continue;
    if (term.size() == family.size() || term[family.size()] == '-') return true;
  }
  return false;
}

}  // namespace

CursorStyles CursorStylesFor(const std::string& term, const std::string& described_block,
                             const std::string& described_underline, const std::string& described_reset) {
  if (!described_block.empty() && !described_underline.empty()) {
    return {described_block, described_underline, described_reset.empty() ? "\x1b[0 q" : described_reset};
  }
  if (TakesDecscusr(term)) return {"\x1b[1 q", "\x1b[3 q", "\x1b[0 q"};
  return {};
}

}  // namespace zt

#include "platform/terminal_caps.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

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

}  // namespace zt

// Signal handling for the full-screen terminal: every signal that would end the program
// (SIGTERM, SIGHUP, SIGINT, SIGXCPU, SIGUSR1 ...; signal_kinds.h) is kept for the key wait, so
// the program can keep unsaved changes before it ends; a second one before that ends the
// program at once. A crash gives the terminal back and removes the temporary files before the
// signal takes its usual course. SIGPIPE and SIGXFSZ are ignored (the write fails instead). A
// resize (SIGWINCH) and a kept signal wake the key wait through a pipe (the self-pipe trick).
//
// A signal handler cannot reach the program object, so what it needs (the descriptor, the
// saved terminal mode, the bytes that end the full-screen mode) is kept here, set up once
// when the screen is taken over and cleared when it is given back.
#pragma once

#include <string>

struct termios;

namespace zt::terminal_signals {

// Installs the handlers (after the curses library has installed its own). `restore` is
// written to `fd` and `saved` applied to it when a signal ends the program. Returns false
// when the resize pipe could not be made; the handlers are installed all the same.
bool Install(int fd, const struct termios* saved, const std::string& restore);
// Puts back the handlers that were there before Install and closes the resize pipe.
void Uninstall();

// While the terminal is handed to another program: SIGINT and SIGQUIT (typed for that
// program) are ignored by this one, and no signal touches the terminal.
void SetHandedOver(bool handed_over);

// The read end of the resize pipe (-1 when there is none), and a non-blocking drain of it
// that tells whether a resize was signalled since the last drain.
int ResizeFd();
bool TakeResize();
// The first signal kept for the key wait (it stays until the program ends), else 0.
int PendingStopSignal();

}  // namespace zt::terminal_signals

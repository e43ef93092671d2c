// Waiting on the serial line and the keyboard together, for loops that serve both.
#pragma once

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/serial_port.h"

namespace zt {

struct InputReady {
  bool key = false;
  bool serial = false;
};

// Returns as soon as a key or serial bytes may be read, or after timeout_ms milliseconds.
// A port without a descriptor (a test double, whose bytes are there at once) makes the wait a
// plain pause on the clock, so a manual clock moves on instead of the loop spinning. Without
// `watch_keyboard` (the terminal has gone) only the line is waited for.
InputReady WaitForInput(const Console& console, const SerialPort* port, Clock& clock, int timeout_ms,
                        bool watch_keyboard = true);

}  // namespace zt

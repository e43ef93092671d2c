// Terminal settings that make a tty a raw serial line: bytes pass unchanged both ways (no echo,
// no line discipline, no character translation), no flow control, modem lines ignored.
#pragma once

#include "core/error_numbers.h"

namespace zt {

struct LineFormat {
  int speed = 4800;
  char parity = 'N';  // N, E or O
  int data_bits = 8;
  int stop_bits = 1;
};

// Whether the system can run a line at this many bits per second.
bool SupportedSpeed(int bits_per_second);

// Makes the open tty a raw line of that format. Reads return at once (the descriptor is meant to
// be non-blocking): at least one byte or "nothing yet", so a read of 0 bytes means the line hung
// up. 0 or an error number.
err::ErrorCode MakeRawLine(int fd, const LineFormat& format);

}  // namespace zt

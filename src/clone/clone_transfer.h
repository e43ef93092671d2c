// The serial clone protocol with the radio.
#pragma once

#include <string>

namespace zt {

struct CloneContext;

enum class CloneMode {
  kRead = 1,   // PC <- TR
  kWrite = 3,  // PC -> TR
};

// Runs one transfer on serial port `port` (1 or 2) at `speed` bits per second, showing its
// progress bar. 0, 1 (Esc, or a request to end the program, during a read), 77, or the error of opening the port (68 a
// missing or busy device, 70 no permission). A read changes the memory only when it is complete: every block and then
// the radio's end frame.
int CloneTransfer(const CloneContext& clone, CloneMode mode, const std::string& model_code,
                  const std::string& model_revision, int speed, int port);

// The device text the serial port is opened with, e.g. "COM1: 4800,N,8,1,BIN,DS0,RB1024".
std::string CloneDeviceText(int port, int speed);

}  // namespace zt

// The serial clone protocol with the radio.
#pragma once

#include <string>

namespace zt {

struct Program;

constexpr int kCloneRead = 1;   // PC <- TR
constexpr int kCloneWrite = 3;  // PC -> TR

// 0, 1 (Esc during a read) or 77; also left in the error status.
int CloneTransfer(Program& program, int mode, const std::string& model_code, const std::string& model_revision,
                  int speed, int port);

// The device text the serial port is opened with, e.g. "COM1: 4800,N,8,1,BIN,DS0,RB1024".
std::string CloneDeviceText(int port, int speed);

// Waits the given time on the program's monotonic clock.
void Delay(Program& program, int milliseconds);

}  // namespace zt

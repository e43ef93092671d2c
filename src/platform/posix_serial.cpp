// TEMPORARY stand-in; replaced by the termios serial ports.
#include "platform/posix_serial.h"

namespace zt {

int PosixSerialPorts::Open(const std::string&, std::unique_ptr<SerialPort>&) { return 68; }

}  // namespace zt

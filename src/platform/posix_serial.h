// The real serial ports on termios (COM1/COM2 from ZT5307_COM1/ZT5307_COM2 or the first USB adapters).
#pragma once

#include "platform/platform.h"

namespace zt {

class PosixSerialPorts final : public SerialPorts {
 public:
  explicit PosixSerialPorts(const Platform* platform = nullptr) : platform_(platform) {}
  int Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) override;

 private:
  const Platform* platform_;
};

}  // namespace zt

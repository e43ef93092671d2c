// The real serial ports on termios. COMn is the device named by ZT5307_COMn, else the nth USB
// serial adapter present, else /dev/ttyS(n-1). Ports are opened raw (no echo, no line
// discipline, no flow control, modem lines ignored) and exclusively: while one program has a
// port open, another one cannot open it.
#pragma once

#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "platform/platform.h"

namespace zt {

// What a device text such as "COM1: 4800,N,8,1,BIN,DS0,RB1024" asks for. Options after the
// stop bits (BIN, DS0, RB1024, ...) are accepted: the port is always binary, never waits for
// modem lines, and the system's receive buffer is larger than any of them.
struct SerialSettings {
  int port = 0;  // n of COMn
  int speed = 4800;
  char parity = 'N';  // N, E or O
  int data_bits = 8;
  int stop_bits = 1;
};
// 0, or 64 ("Bad file name") for a text that is not a serial device text this port can serve.
err::ErrorCode ParseDeviceText(const std::string& device_text, SerialSettings& settings);

// USB serial adapters present in a device folder ("/dev"), first one first: the ttyUSB devices
// in number order, then the ttyACM devices in number order.
std::vector<std::string> UsbSerialAdapters(const std::string& device_root);

class PosixSerialPorts final : public SerialPorts {
 public:
  // `platform` supplies the environment; it may be the platform that holds these ports.
  explicit PosixSerialPorts(const Platform* platform = nullptr, std::string device_root = "/dev")
      : platform_(platform), device_root_(std::move(device_root)) {}

  err::ErrorCode Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) override;
  // The device COMn stands for now.
  std::string DevicePath(int port) const;
  std::string DeviceName(int port) const override { return DevicePath(port); }

 private:
  const Platform* platform_;
  std::string device_root_;
};

}  // namespace zt

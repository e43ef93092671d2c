// Serial ports, opened by their DOS device text ("COM1: 4800,N,8,1,BIN,DS0,RB1024").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/error_numbers.h"

namespace zt {

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Sends the bytes; kNone or the error.
  virtual err::ErrorCode Write(const std::vector<std::uint8_t>& bytes) = 0;
  // Appends every byte waiting now to `out` without blocking; kNone or the error.
  virtual err::ErrorCode ReadAvailable(std::vector<std::uint8_t>& out) = 0;
  // A descriptor that becomes readable when bytes arrive; -1 when there is none.
  virtual int Fd() const { return -1; }
};

class SerialPorts {
 public:
  virtual ~SerialPorts() = default;
  // Opens the port named by the device text; kNone and the port, or the error.
  virtual err::ErrorCode Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) = 0;
  // The device port n (COMn) stands for now, as the user would name it.
  virtual std::string DeviceName(int port) const { return "COM" + std::to_string(port); }
};

}  // namespace zt

// The line of `ports` for one serial device: its path, its stable name, the USB adapter, which
// ports it is now and whether this user may open it (and if not, how to fix that).
#pragma once

#include <string>

#include "platform/serial_devices.h"

namespace zt::batch {

// `ports` is "port 1", "port 2", "port 1, port 2" or empty; `user` the name the advice is for.
std::string PortLine(const SerialDevice& device, const std::string& ports, const std::string& user);

}  // namespace zt::batch

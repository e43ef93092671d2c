// ports: the serial devices that could be port 1 or 2, and whether this user may open them.
#include <algorithm>

#include "batch/commands.h"
#include "batch/port_lines.h"
#include "batch/tab_lines.h"
#include "core/text.h"
#include "platform/platform.h"
#include "platform/posix_serial.h"
#include "platform/serial_devices.h"

namespace zt::batch {

namespace {

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

std::string AccessText(const SerialDevice& device, const std::string& user) {
  if (!device.exists) return "not present";
  if (device.may_open) return "may open";
  const std::string advice = AccessAdvice(device.access, user);
  return advice.empty() ? "may not open" : "may not open: " + advice;
}

}  // namespace

std::string PortLine(const SerialDevice& device, const std::string& ports, const std::string& user) {
  return TabLine({ShownSafely(device.path), OrDash(ShownSafely(device.stable_name)),
                  OrDash(ShownSafely(device.description)), OrDash(ports), AccessText(device, user)});
}

int RunPorts(Invocation& invocation) {
  std::vector<SerialDevice> devices = ListSerialDevices(invocation.device_root, invocation.sysfs_root);
  const PosixSerialPorts ports(&invocation.platform, invocation.device_root);
  std::vector<std::string> port_paths;
  for (int port = 1; port <= 2; ++port) {
    port_paths.push_back(ports.DevicePath(port));
    // A port may stand for a device the list does not hold (a pseudo-terminal, a missing one).
    const bool listed = std::any_of(devices.begin(), devices.end(),
                                    [&](const SerialDevice& device) { return device.path == port_paths.back(); });
    if (!listed)
      devices.push_back(DescribeSerialDevice(port_paths.back(), invocation.device_root, invocation.sysfs_root));
  }
  const std::string user = CurrentUserName();
  for (const SerialDevice& device : devices) {
    std::string which;
    for (std::size_t p = 0; p < port_paths.size(); ++p) {
      if (port_paths[p] != device.path) continue;
      which += (which.empty() ? "port " : ", port ") + std::to_string(p + 1);
    }
    invocation.out << PortLine(device, which, user);
  }
  return exit_status::kSuccess;
}

}  // namespace zt::batch

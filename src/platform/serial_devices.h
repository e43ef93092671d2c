// The serial devices of this computer that a clone cable may hang on, with what the system
// tells about each: its stable name, the USB adapter behind it and whether this user may
// open it. The device and sysfs folders are parameters, so a test can lay out its own.
#pragma once

#include <string>
#include <vector>

namespace zt {

// Who may open a device node, as its stat and the group database tell.
struct DeviceAccess {
  std::string owner;               // the owning user ("root"); empty when unknown
  std::string group;               // the owning group ("dialout"); empty when unknown
  unsigned mode = 0;               // the permission bits (0660)
  bool user_in_group = false;      // the user is a member of the group in the group database
  bool process_has_group = false;  // this process runs with the group (not so before a new login)
};

// What the user can do to be allowed to open the device, in one sentence without a full stop:
//   "join the group dialout (sudo usermod -aG dialout alice), then log in again"
// for a device that only its owner may open, a udev rule or a USB adapter; empty when the
// device's permission bits let everyone read and write it (the refusal lies elsewhere).
std::string AccessAdvice(const DeviceAccess& access, const std::string& user);

// The advice for the device at `path` for the user this process runs as; empty when the device
// is not there or this user may open it.
std::string AccessAdviceFor(const std::string& path);

// "crw-rw----" of a character device's permission bits.
std::string ModeText(unsigned mode);

struct SerialDevice {
  std::string path;         // "/dev/ttyUSB0"
  std::string stable_name;  // "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0"; empty when none
  std::string description;  // "FTDI FT232R USB UART (0403:6001)"; empty when no USB adapter is behind it
  bool exists = false;      // a character device is there
  bool may_open = false;    // this user may read and write it
  std::string group;        // the group that owns the device node ("dialout"); empty when unknown
  DeviceAccess access;      // who may open it
};

// The devices named under <device_root>/serial/by-id, the ttyUSB and ttyACM devices and the
// ttyS ports that stand for real hardware, each once: USB adapters in number order, then ACM
// devices, then other devices with a stable name, then the ttyS ports.
std::vector<SerialDevice> ListSerialDevices(const std::string& device_root = "/dev",
                                            const std::string& sysfs_root = "/sys");

// What the system tells about one device path, listed or not (a pseudo-terminal, a missing one).
SerialDevice DescribeSerialDevice(const std::string& path, const std::string& device_root = "/dev",
                                  const std::string& sysfs_root = "/sys");

// The name of the user this process runs as ("USER" when the system has none).
std::string CurrentUserName();

}  // namespace zt

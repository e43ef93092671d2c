// ports and the list of serial devices, on device and sysfs folders laid out here: the device
// nodes are links to /dev/null, a character device anyone may open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "batch/batch_fixture.h"
#include "batch/commands.h"
#include "batch/port_lines.h"
#include "platform/serial_devices.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;

struct SerialFolders : BatchFixture {
  SerialFolders() {
    dev = tree.MakeDir("dev");
    sys = tree.MakeDir("sys");
    for (const char* name : {"ttyUSB1", "ttyUSB0", "ttyACM0", "ttyXR0", "ttyS0", "ttyS1", "ttyS2", "tty0"})
      fs::create_symlink("/dev/null", dev + "/" + name);
    fs::create_directories(dev + "/serial/by-id");
    fs::create_symlink("../../ttyUSB0", dev + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0");
    fs::create_symlink("../../ttyXR0", dev + "/serial/by-id/usb-Exar_XR21V1410-if00");
    // An FTDI adapter: the tty under the USB interface under the USB device with its names.
    const std::string usb = sys + "/devices/pci0000:00/usb1/1-1";
    fs::create_directories(usb + "/1-1:1.0/ttyUSB0");
    File(usb + "/idVendor", "0403\n");
    File(usb + "/idProduct", "6001\n");
    File(usb + "/manufacturer", "FTDI\n");
    File(usb + "/product", "FT232R USB UART\n");
    fs::create_directories(sys + "/class/tty/ttyUSB0");
    fs::create_symlink(usb + "/1-1:1.0/ttyUSB0", sys + "/class/tty/ttyUSB0/device");
    // ttyS0 has a UART, ttyS1 is a place the driver keeps without one, ttyS2 is unknown.
    fs::create_directories(sys + "/class/tty/ttyS0");
    File(sys + "/class/tty/ttyS0/type", "4\n");
    fs::create_directories(sys + "/class/tty/ttyS1");
    File(sys + "/class/tty/ttyS1/type", "0\n");
    invocation.device_root = dev;
    invocation.sysfs_root = sys;
  }
  static void File(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

  std::string dev;
  std::string sys;
};

TEST_F(SerialFolders, ListUsbAdaptersThenOtherStableNamesThenRealPorts) {
  std::vector<std::string> paths;
  for (const SerialDevice& device : ListSerialDevices(dev, sys)) paths.push_back(device.path);
  EXPECT_EQ(paths, (std::vector<std::string>{dev + "/ttyUSB0", dev + "/ttyUSB1", dev + "/ttyACM0", dev + "/ttyXR0",
                                             dev + "/ttyS0"}));
}

TEST_F(SerialFolders, PortsShowsStableNamesAdaptersAndWhichIsPortOneAndTwo) {
  invocation.platform.environment["ZT5307_COM2"] = dev + "/ttyUSB9";
  EXPECT_EQ(batch::RunPorts(invocation), 0);
  EXPECT_EQ(Out(), dev + "/ttyUSB0\t" + dev + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0\t" +
                       "FTDI FT232R USB UART (0403:6001)\tport 1\tmay open\n" +                               //
                       dev + "/ttyUSB1\t-\t-\t-\tmay open\n" +                                                //
                       dev + "/ttyACM0\t-\t-\t-\tmay open\n" +                                                //
                       dev + "/ttyXR0\t" + dev + "/serial/by-id/usb-Exar_XR21V1410-if00\t-\t-\tmay open\n" +  //
                       dev + "/ttyS0\t-\t-\t-\tmay open\n" +                                                  //
                       dev + "/ttyUSB9\t-\t-\tport 2\tnot present\n");
}

TEST(PortLine, SaysHowToGetTheRightToOpenTheDevice) {
  SerialDevice device;
  device.path = "/dev/ttyUSB0";
  device.exists = true;
  device.access = DeviceAccess{"root", "dialout", 0660, false, false};
  EXPECT_EQ(batch::PortLine(device, "port 1", "alice"),
            "/dev/ttyUSB0\t-\t-\tport 1\tmay not open: join the group dialout (sudo usermod -aG dialout alice), "
            "then log in again\n");
  device.access = DeviceAccess{"root", "root", 0600, false, false};  // no group to join
  const std::string line = batch::PortLine(device, "", "bob");
  EXPECT_NE(line.find("\tmay not open: only its owner root may open it (crw-------): a udev rule"), std::string::npos)
      << line;
  EXPECT_EQ(line.find("usermod"), std::string::npos) << line;
  device.access = DeviceAccess{"root", "dialout", 0666, false, false};  // the refusal lies elsewhere
  EXPECT_EQ(batch::PortLine(device, "", "bob"), "/dev/ttyUSB0\t-\t-\t-\tmay not open\n");
  device.may_open = true;
  device.path = "/dev/tty\x1b[2JUSB0";  // a name from outside reaches the terminal harmless
  EXPECT_EQ(batch::PortLine(device, "", "bob"), "/dev/tty\\x1b[2JUSB0\t-\t-\t-\tmay open\n");
}

}  // namespace
}  // namespace zt::testing

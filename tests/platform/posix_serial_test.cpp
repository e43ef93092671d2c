#include "platform/posix_serial.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <numeric>

#include "platform/open_file.h"
#include "platform/platform.h"
#include "support/pseudo_terminal.h"
#include "support/temp_tree.h"
#include "support/test_platform.h"

namespace zt {
namespace {

using testing::PseudoTerminal;
using testing::TempTree;
using Bytes = std::vector<std::uint8_t>;

TEST(ParseDeviceText, ReadsPortAndLineSettings) {
  const struct {
    const char* text;
    int result, port, speed;
    char parity;
    int data_bits, stop_bits;
  } cases[] = {
      {"COM1: 4800,N,8,1,BIN,DS0,RB1024", 0, 1, 4800, 'N', 8, 1},
      {"COM2: 4800,N,8,1,BIN,DS0,RB1024", 0, 2, 4800, 'N', 8, 1},
      {"com1:9600,e,7,2", 0, 1, 9600, 'E', 7, 2},
      {"COM2:", 0, 2, 4800, 'N', 8, 1},
      {"COM1", 0, 1, 4800, 'N', 8, 1},
      {"COM1: ,O", 0, 1, 4800, 'O', 8, 1},
      {"COM: 4800", 64, 0, 0, 0, 0, 0},
      {"COM0:", 64, 0, 0, 0, 0, 0},
      {"COM1x:", 64, 0, 0, 0, 0, 0},
      {"LPT1:", 64, 0, 0, 0, 0, 0},
      {"COM1: 4801,N,8,1", 64, 0, 0, 0, 0, 0},
      {"COM1: fast", 64, 0, 0, 0, 0, 0},
      {"COM1: 4800,X,8,1", 64, 0, 0, 0, 0, 0},
      {"COM1: 4800,N,9,1", 64, 0, 0, 0, 0, 0},
      {"COM1: 4800,N,8,3", 64, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SerialSettings s;
    ASSERT_EQ(ParseDeviceText(c.text, s), c.result);
    if (c.result != 0) continue;
    EXPECT_EQ(s.port, c.port);
    EXPECT_EQ(s.speed, c.speed);
    EXPECT_EQ(s.parity, c.parity);
    EXPECT_EQ(s.data_bits, c.data_bits);
    EXPECT_EQ(s.stop_bits, c.stop_bits);
  }
}

TEST(SerialDevicePath, EnvironmentThenUsbAdaptersInNumberOrderThenTheBuiltInPorts) {
  TempTree dev;
  TestPlatform test;
  PosixSerialPorts ports(&test.platform, dev.Root());
  EXPECT_EQ(ports.DevicePath(1), dev.Root() + "/ttyS0");
  EXPECT_EQ(ports.DevicePath(2), dev.Root() + "/ttyS1");

  for (const char* name : {"ttyACM0", "ttyUSB10", "ttyUSB2", "ttyS0", "ttyUSBx"}) dev.Write(name, "");
  EXPECT_EQ(UsbSerialAdapters(dev.Root()),
            (std::vector<std::string>{dev.Root() + "/ttyUSB2", dev.Root() + "/ttyUSB10", dev.Root() + "/ttyACM0"}));
  EXPECT_EQ(ports.DevicePath(1), dev.Root() + "/ttyUSB2");
  EXPECT_EQ(ports.DevicePath(2), dev.Root() + "/ttyUSB10");

  test.platform.environment["ZT5307_COM2"] = "/dev/pts/7";
  test.platform.environment["ZT5307_COM1"] = "";  // empty: as if not set
  EXPECT_EQ(ports.DevicePath(1), dev.Root() + "/ttyUSB2");
  EXPECT_EQ(ports.DevicePath(2), "/dev/pts/7");
}

struct PortOnPty {
  PortOnPty() { test.platform.environment["ZT5307_COM1"] = pty.path(); }
  int Open(std::unique_ptr<SerialPort>& port, const std::string& text = "COM1: 4800,N,8,1,BIN,DS0,RB1024") {
    return ports.Open(text, port);
  }
  // Reads from the port until `count` bytes came or nothing more comes.
  Bytes ReadPort(SerialPort& port, std::size_t count) {
    Bytes out;
    for (int tries = 0; tries < 100 && out.size() < count; ++tries) {
      pollfd fd{port.Fd(), POLLIN, 0};
      poll(&fd, 1, 20);
      EXPECT_EQ(port.ReadAvailable(out), 0);
    }
    return out;
  }
  termios Settings() const {
    termios tio{};
    tcgetattr(pty.master(), &tio);  // on a pseudo-terminal's master: the other end's settings
    return tio;
  }

  PseudoTerminal pty;
  TestPlatform test;
  PosixSerialPorts ports{&test.platform};
};

TEST(PosixSerialPort, CarriesEveryByteUnchangedBothWaysWithoutEcho) {
  PortOnPty f;
  ASSERT_TRUE(f.pty.ok());
  std::unique_ptr<SerialPort> port;
  ASSERT_EQ(f.Open(port), 0);
  ASSERT_TRUE(port);
  EXPECT_GE(port->Fd(), 0);

  Bytes all(256);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(port->Write(all), 0);
  EXPECT_EQ(f.pty.Read(all.size()), all);

  Bytes empty;
  EXPECT_EQ(port->ReadAvailable(empty), 0);  // nothing waiting: no wait, no bytes
  EXPECT_TRUE(empty.empty());

  f.pty.Write(all);
  EXPECT_EQ(f.ReadPort(*port, all.size()), all);
  EXPECT_TRUE(f.pty.Read(1, 50).empty());  // the port did not echo what it received
}

TEST(PosixSerialPort, OpensRawWithTheLineSettingsOfTheText) {
  // A pseudo-terminal always keeps 8 data bits without parity, so those show only for 8N1.
  const struct {
    const char* text;
    speed_t speed;
    tcflag_t stop;
  } cases[] = {
      {"COM1: 4800,N,8,1,BIN,DS0,RB1024", B4800, 0},
      {"COM1: 9600,E,7,2", B9600, CSTOPB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PortOnPty f;
    std::unique_ptr<SerialPort> port;
    ASSERT_EQ(f.Open(port, c.text), 0);
    const termios tio = f.Settings();
    EXPECT_EQ(cfgetospeed(&tio), c.speed);
    EXPECT_EQ(cfgetispeed(&tio), c.speed);
    EXPECT_EQ(tio.c_cflag & CSTOPB, c.stop);
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));  // modem lines ignored
    EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | PARMRK), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  }
}

TEST(PosixSerialPort, IsExclusiveWhileOpenAndGivesBackTheSettingsItFound) {
  PortOnPty f;
  termios before = f.Settings();
  before.c_lflag |= ECHO | ICANON;
  tcsetattr(f.pty.master(), TCSANOW, &before);

  std::unique_ptr<SerialPort> first;
  ASSERT_EQ(f.Open(first), 0);
  std::unique_ptr<SerialPort> second;
  EXPECT_EQ(f.Open(second), 68);  // Device unavailable
  EXPECT_FALSE(second);
  PosixSerialPorts other_program{&f.test.platform};
  EXPECT_EQ(other_program.Open("COM1:", second), 68);

  first.reset();
  EXPECT_EQ(f.Settings().c_lflag & (ECHO | ICANON), ECHO | ICANON);
  EXPECT_EQ(f.Open(second), 0);  // free again once closed
}

TEST(PosixSerialPort, OpenFailures) {
  TempTree dir;
  const struct {
    const char* name;
    std::string device, text;
    int result;
  } cases[] = {
      {"missing device", dir.Path("ttyUSB9"), "COM1: 4800,N,8,1", 68},
      {"not a terminal", dir.Write("plain", "data"), "COM1: 4800,N,8,1", 68},
      {"bad device text", dir.Path("ttyUSB9"), "COM1: 4800,Q", 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform test;
    test.platform.environment["ZT5307_COM1"] = c.device;
    PosixSerialPorts ports(&test.platform);
    std::unique_ptr<SerialPort> port;
    EXPECT_EQ(ports.Open(c.text, port), c.result);
    EXPECT_FALSE(port);
  }
}

// A device this user may not open says so: the usual trouble with serial ports (the user is
// not in the dialout group) must not look like a missing radio.
TEST(PosixSerialPort, ADeviceWithoutPermissionIsReportedAsSuch) {
  PseudoTerminal line;
  ASSERT_EQ(chmod(line.path().c_str(), 0600), 0);  // the owner only: not the ordinary user below
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(line.path().c_str(), 0), 0);
  }
  EXPECT_TRUE(testing::AsOrdinaryUser([&] {
    TestPlatform test;
    test.platform.environment["ZT5307_COM1"] = line.path();
    PosixSerialPorts ports(&test.platform);
    std::unique_ptr<SerialPort> port;
    EXPECT_EQ(ports.Open("COM1: 4800,N,8,1", port), 70);
    EXPECT_FALSE(port);
  }));
}

TEST(PosixSerialPort, AHungUpLineFailsTheNextRead) {
  PortOnPty f;
  std::unique_ptr<SerialPort> port;
  ASSERT_EQ(f.Open(port), 0);
  f.pty.CloseMaster();
  Bytes out;
  EXPECT_NE(port->ReadAvailable(out), 0);
}

TEST(PosixSerialPort, OpenFileByModeReachesItWithTheCloneDeviceText) {
  PseudoTerminal pty;
  TestPlatform test;
  PosixSerialPorts ports;
  Platform platform{test.console, test.clock, ports, test.printer, test.shell, {{"ZT5307_COM2", pty.path()}}, "", ""};
  ports = PosixSerialPorts(&platform);
  OpenFile file;
  ASSERT_EQ(OpenFileByMode(platform, "COM2: 4800,N,8,1,BIN,DS0,RB1024", OpenMode::kReadWrite, file), 0);
  ASSERT_NE(file.Port(), nullptr);
  EXPECT_EQ(file.Write(std::string("\xFE\xFE\xEE\xEF\xE2\x21\x32\x00\x01\xFD", 10)), 0);
  EXPECT_EQ(pty.Read(10), (Bytes{0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x21, 0x32, 0x00, 0x01, 0xFD}));
  EXPECT_EQ(file.Close(), 0);

  OpenFile missing;
  platform.environment["ZT5307_COM2"] = pty.path() + "-gone";
  EXPECT_EQ(OpenFileByMode(platform, "COM2: 4800,N,8,1,BIN,DS0,RB1024", OpenMode::kReadWrite, missing), 68);
}

}  // namespace
}  // namespace zt

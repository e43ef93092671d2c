#include "platform/raw_line.h"

#include <termios.h>

#include <cerrno>

#include "platform/os_errors.h"

namespace zt {

namespace {

struct SpeedRow {
  int bits_per_second;
  speed_t constant;
};

constexpr SpeedRow kSpeeds[] = {
    {50, B50},     {75, B75},       {110, B110},     {134, B134},     {150, B150},       {200, B200},
    {300, B300},   {600, B600},     {1200, B1200},   {1800, B1800},   {2400, B2400},     {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

bool SpeedConstant(int bits_per_second, speed_t& constant) {
  for (const SpeedRow& row : kSpeeds) {
    if (row.bits_per_second == bits_per_second) {
      constant = row.constant;
      return true;
    }
  }
  return false;
}

tcflag_t CharacterSize(int data_bits) {
  switch (data_bits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    default:
      return CS8;
  }
}

}  // namespace

bool SupportedSpeed(int bits_per_second) {
  speed_t constant;
  return SpeedConstant(bits_per_second, constant);
}

err::ErrorCode MakeRawLine(int fd, const LineFormat& format) {
  speed_t speed;
  if (!SpeedConstant(format.speed, speed)) return err::kBadFileName;
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return errno == ENOTTY ? err::kDeviceUnavailable : ErrorNumberFromErrno(errno);
  cfmakeraw(&tio);
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
  tio.c_iflag |= IGNBRK;
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= CharacterSize(format.data_bits) | CLOCAL | CREAD;
  if (format.parity == 'E' || format.parity == 'O') tio.c_cflag |= PARENB;
  if (format.parity == 'O') tio.c_cflag |= PARODD;
  if (format.stop_bits == 2) tio.c_cflag |= CSTOPB;
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  if (tcsetattr(fd, TCSANOW, &tio) != 0) return ErrorNumberFromErrno(errno);
  return err::kNone;
}

}  // namespace zt

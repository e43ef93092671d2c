#include "platform/input_wait.h"

#include <poll.h>

namespace zt {

InputReady WaitForInput(const Console& console, const SerialPort* port, Clock& clock, int timeout_ms,
                        bool watch_keyboard) {
  InputReady ready;
  const int port_fd = port ? port->Fd() : -1;
  if (port_fd < 0) {
    clock.SleepMs(timeout_ms);
    ready.key = true;
    ready.serial = true;
    return ready;
  }
  pollfd fds[2] = {{port_fd, POLLIN, 0}, {watch_keyboard ? console.InputFd() : -1, POLLIN, 0}};
  const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
  const int n = poll(fds, count, timeout_ms < 0 ? 0 : timeout_ms);
  if (n < 0) {
    // Interrupted by a signal (a resized terminal): the caller's loop looks again.
    return ready;
  }
  // A hung-up or failed line counts as readable, so the next read reports the failure.
  ready.serial = (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0;
  ready.key = count == 2 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
  return ready;
}

}  // namespace zt

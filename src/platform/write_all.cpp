#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace zt {
namespace {

// The loop of both forms; without `wait_for_room` a full descriptor ends the write.
int WriteAllOrWait(int fd, const char* bytes, std::size_t size, const std::function<bool()>* wait_for_room) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n > 0) {
      bytes += n;
      size -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return errno;
    if (wait_for_room == nullptr || !(*wait_for_room)()) return EAGAIN;
  }
  return 0;
}

}  // namespace

int WriteAll(int fd, const void* data, std::size_t size) {
  return WriteAllOrWait(fd, static_cast<const char*>(data), size, nullptr);
}

int WriteAll(int fd, const void* data, std::size_t size, const std::function<bool()>& wait_for_room) {
  return WriteAllOrWait(fd, static_cast<const char*>(data), size, &wait_for_room);
}

}  // namespace zt

// Writing a whole buffer to a file descriptor.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zt {

// Writes all `size` bytes, writing again after a partial write or an interrupting signal.
// 0 when every byte went out, else the errno of the write that failed; EAGAIN when the
// descriptor takes nothing now (non-blocking, or a write that wrote nothing). Uses nothing but
// write(2), so it may run in a signal handler and between fork and exec.
int WriteAll(int fd, const void* data, std::size_t size);
inline int WriteAll(int fd, std::string_view bytes) { return WriteAll(fd, bytes.data(), bytes.size()); }

// WriteAll for a non-blocking descriptor that may take the bytes later: whenever it takes
// nothing now, `wait_for_room` runs; it returns true to write again, false to give up (the
// result is then EAGAIN).
int WriteAll(int fd, const void* data, std::size_t size, const std::function<bool()>& wait_for_room);

}  // namespace zt

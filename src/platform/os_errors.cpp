#include "platform/os_errors.h"

#include <cerrno>

namespace zt {

int ErrorNumberFromErrno(int e) {
  switch (e) {
    case 0:
      return 0;
    case ENOENT:
      return 53;  // File not found (callers that know a directory is missing use 76)
    case ENOTDIR:
    case ELOOP:
      return 76;  // Path not found
    case EACCES:
    case EPERM:
    case EROFS:
      return 70;  // Permisson denied
    case EEXIST:
      return 58;  // File already exists
    case EISDIR:
    case ENOTEMPTY:
    case ETXTBSY:
    case EXDEV:
    case EOVERFLOW:
      return 75;  // Path/File access error
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return 64;  // Bad file name
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return 61;  // Disk full
    case EMFILE:
    case ENFILE:
      return 67;  // Too many files
    case ENOMEDIUM:
      return 71;  // Disk not ready
    case EMEDIUMTYPE:
      return 72;  // Disk-media error
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EHOSTDOWN:
      return 68;  // Device unavailable
    case ETIMEDOUT:
    case EAGAIN:
      return 24;  // Device timeout
    case EPIPE:
    case ECONNRESET:
      return 25;  // Device fault
    case EBADF:
      return 52;  // Bad file name or number
    case ENOMEM:
      return 51;  // Internal error
    case EIO:
    default:
      return 57;  // Device I/O error
  }
}

}  // namespace zt

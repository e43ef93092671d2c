#include "platform/os_errors.h"

#include <cerrno>

namespace zt {

int ErrorNumberFromErrno(int e) {
  switch (e) {
    case 0: return 0;
    case ENOENT: return 53;        // File not found (callers that open a directory use 76)
    case ENOTDIR: return 76;       // Path not found
    case EACCES:
    case EPERM:
    case EROFS: return 70;         // Permisson denied
    case EISDIR:
    case ETXTBSY:
    case EEXIST: return 75;        // Path/File access error
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return 64;        // Bad file name
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 61;         // Disk full
    case EMFILE:
    case ENFILE: return 67;        // Too many files
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case ENOMEDIUM: return 68;     // Device unavailable
    case ETIMEDOUT: return 24;     // Device timeout
    case EIO: return 57;           // Device I/O error
    case EBADF: return 52;         // Bad file name or number
    case ELOOP: return 76;
    default: return 57;
  }
}

}  // namespace zt

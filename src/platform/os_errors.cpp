#include "platform/os_errors.h"

#include <cerrno>

namespace zt {

err::ErrorCode ErrorNumberFromErrno(int e) {
  switch (e) {
    case 0:
      return err::kNone;
    case ENOENT:
      return err::kFileNotFound;  // callers that know a directory is missing use kPathNotFound
    case ENOTDIR:
    case ELOOP:
      return err::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return err::kPermissionDenied;
    case EEXIST:
      return err::kFileAlreadyLength;
    case EISDIR:
    case ENOTEMPTY:
    case ETXTBSY:
    case EXDEV:
    case EOVERFLOW:
      return err::kPathFileAccess;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return err::kBadFileName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return err::kDiskFull;
    case EMFILE:
    case ENFILE:
      return err::kTooManyFiles;
    case ENOMEDIUM:
      return err::kDiskNotReady;
    case EMEDIUMTYPE:
      return err::kDiskMedia;
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EHOSTDOWN:
      return err::kDeviceUnavailable;
    case ETIMEDOUT:
    case EAGAIN:
      return err::kDeviceTimeout;
    case EPIPE:
    case ECONNRESET:
      return err::kDeviceFault;
    case EBADF:
      return err::kBadFileNameOrNumber;
    case ENOMEM:
      return err::kInternal;
    case EIO:
    default:
      return err::kDeviceIo;
  }
}

}  // namespace zt

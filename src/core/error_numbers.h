// The error numbers of the program, each with its name. Their texts are in the error message
// table (data/error_messages.cpp); everything from the file system to the clone line reports
// its failures in these numbers. The numbers are fixed: they index the message table and are
// what the user is shown. The names live in `err::` and stay plain ints where an int is
// expected (the message table, the error status), while a function that can only fail with
// one of them says so by returning `err::ErrorCode`.
#pragma once

#include <array>

namespace zt::err {

enum ErrorCode : int {
  kNone = 0,
  kCloneTerminated = 1,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kInternal = 51,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kDeviceIo = 57,
  kFileAlreadyLength = 58,
  kDiskFull = 61,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kDiskMedia = 72,
  kPathFileAccess = 75,
  kPathNotFound = 76,
  kCloneError = 77,
  kIllegalFormat = 78,
  kEditRestricted = 79,
  kIllegalFreqRange = 80,
  kIllegalUserCh = 81,
  kIllegalItuCh = 82,
  kIllegalMode = 83,
  kValueNotStored = 84,  // a typed value refused; shown with its reason
};

// Every error number that has a text, in number order.
inline constexpr std::array kAllErrors{
    kCloneTerminated,   kDeviceTimeout,    kDeviceFault,       kOutOfPaper,       kInternal,       kBadFileNameOrNumber,
    kFileNotFound,      kDeviceIo,         kFileAlreadyLength, kDiskFull,         kBadFileName,    kTooManyFiles,
    kDeviceUnavailable, kPermissionDenied, kDiskNotReady,      kDiskMedia,        kPathFileAccess, kPathNotFound,
    kCloneError,        kIllegalFormat,    kEditRestricted,    kIllegalFreqRange, kIllegalUserCh,  kIllegalItuCh,
    kIllegalMode,       kValueNotStored,
};

}  // namespace zt::err

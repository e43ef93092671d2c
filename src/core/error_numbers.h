// The error numbers of the program, each with its name. Their texts are in the error message
// table (data/error_messages.cpp); everything from the file system to the clone line reports
// its failures in these numbers.
#pragma once

namespace zt::err {

constexpr int kNone = 0;
constexpr int kCloneTerminated = 1;
constexpr int kDeviceTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kInternal = 51;
constexpr int kBadFileNameOrNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kDeviceIo = 57;
constexpr int kFileAlreadyLength = 58;
constexpr int kDiskFull = 61;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kDiskMedia = 72;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
constexpr int kCloneError = 77;
constexpr int kIllegalFormat = 78;
constexpr int kEditRestricted = 79;
constexpr int kIllegalFreqRange = 80;
constexpr int kIllegalUserCh = 81;
constexpr int kIllegalItuCh = 82;
constexpr int kIllegalMode = 83;
constexpr int kValueNotStored = 84;  // a typed value refused; shown with its reason

}  // namespace zt::err

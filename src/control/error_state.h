// The error number of the last failure, the error on show and the table of texts.
#pragma once

#include <array>
#include <string>

namespace zt {

// Error numbers used across the program.
namespace err {
constexpr int kCloneTerminated = 1;
constexpr int kDeviceTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kInternal = 51;
constexpr int kBadFileNameOrNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kDeviceIo = 57;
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
}  // namespace err

struct ErrorState {
  int error_status = 0;     // 0: none; only values above 0 are ever shown
  int message_pending = 0;  // the error number on show in the message line
  std::array<std::string, 84> message_table{};  // texts 0 to 83, read at start-up
};

}  // namespace zt

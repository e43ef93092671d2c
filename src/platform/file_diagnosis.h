// The system's own words for why a file or device could not be used, asked for after an
// operation failed: the text of the error that the same kind of attempt meets now, or the
// empty text when such an attempt would succeed (the failure lay elsewhere, a full disk say).
#pragma once

#include <string>

namespace zt {

// Why the file cannot be opened and read ("No such file or directory", "Is a directory").
std::string WhyNotReadable(const std::string& path);
// Why the file cannot be created or replaced ("Permission denied", "No such file or directory").
std::string WhyNotWritable(const std::string& path);
// Why the serial device cannot be opened for reading and writing by this program alone
// ("Permission denied", "Device or resource busy").
std::string WhyNotOpenable(const std::string& device_path);

}  // namespace zt

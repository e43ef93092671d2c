#include "batch_platform.h"

#include "core/error_numbers.h"
#include "platform/running_program.h"

namespace zt::batch {

err::ErrorCode BatchPlatform::NoPrinter::Begin() { return err::kDeviceUnavailable; }
err::ErrorCode BatchPlatform::NoPrinter::PrintLine(const std::string&) { return err::kDeviceUnavailable; }
err::ErrorCode BatchPlatform::NoPrinter::End() { return err::kDeviceUnavailable; }
err::ErrorCode BatchPlatform::NoShell::Run(const std::string&, const std::string&) { return err::kDeviceUnavailable; }

BatchPlatform::BatchPlatform(const char* argv0)
    : serial_(&platform_),
      platform_{console_,
                clock_,
                serial_,
                printer_,
                shell_,
                ProcessEnvironment(),
                RunningProgramPath(argv0),
                InstalledDataDirectory(RunningProgramPath(argv0))} {}

}  // namespace zt::batch

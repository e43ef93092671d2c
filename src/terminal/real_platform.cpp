#include "terminal/real_platform.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "platform/running_program.h"

namespace zt {

TerminalOptions TerminalOptionsFromEnvironment(const std::map<std::string, std::string>& environment) {
  TerminalOptions options;
  // NO_COLOR: any non-empty value asks for no colours.
  auto no_colour = environment.find("NO_COLOR");
  options.no_colour = no_colour != environment.end() && !no_colour->second.empty();
  // Only the character type follows the user's locale: number formats stay those of C.
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  options.unicode = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  return options;
}

RealPlatform::RealPlatform(const char* argv0)
    : console_(TerminalOptionsFromEnvironment(ProcessEnvironment())),
      serial_(&platform_),
      platform_{console_,
                clock_,
                serial_,
                printer_,
                shell_,
                ProcessEnvironment(),
                RunningProgramPath(argv0),
                InstalledDataDirectory(RunningProgramPath(argv0))} {}

}  // namespace zt

// The program on the real terminal: build the platform, run, give the terminal back, exit.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/program_exit.h"
#include "platform/program_signals.h"
#include "terminal/real_platform.h"

int main(int argc, char** argv) {
  zt::RealPlatform real(argc > 0 ? argv[0] : nullptr);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  zt::ProgramExit end{1, 0, {}};
  try {
    end = zt::RunToEnd(real.platform(), args);
  } catch (const zt::TerminalClosed&) {
    end.code = 1;  // nobody left to tell
  } catch (const std::exception& error) {
    real.console().Close();
    std::cerr << "zt5307: " << error.what() << "\n";
    return 1;
  }
  real.console().Close();
  if (!end.notice.empty()) std::cerr << end.notice << "\n";
  // End as the signal would have ended the program, now that the terminal is back.
  if (end.signal != 0) zt::EndBySignal(end.signal);
  return end.code;
}

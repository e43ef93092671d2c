// The program on the real terminal: build the platform, run, give the terminal back, exit.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/program_exit.h"
#include "app/startup.h"
#include "platform/real_platform.h"

int main(int argc, char** argv) {
  zt::RealPlatform real(argc > 0 ? argv[0] : nullptr);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  int status = 1;
  try {
    status = zt::RunProgram(real.platform(), args);
  } catch (const zt::ProgramExit& exit) {
    status = exit.code;
  } catch (const zt::TerminalClosed&) {
    status = 1;  // nobody left to tell
  } catch (const std::exception& error) {
    real.console().Close();
    std::cerr << "zt5307: " << error.what() << "\n";
    return 1;
  }
  real.console().Close();
  return status;
}

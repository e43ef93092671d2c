// zt5307-radiosim: a simulated radio on a pseudo-terminal or a serial device (see --help).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "clone/simulated_radio.h"
#include "platform/paced_line.h"
#include "platform/stop_signals.h"
#include "radiosim_memory_file.h"
#include "radiosim_options.h"

namespace {

constexpr const char* kName = "zt5307-radiosim";

void Report(const std::string& line) { std::cerr << kName << ": " << line << std::endl; }

}  // namespace

int main(int argc, char** argv) {
  using namespace zt;
  using namespace zt::radiosim;
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  Options options;
  if (const std::string error = ParseOptions(args, options); !error.empty()) {
    Report(error);
    std::cerr << "Try '" << kName << " --help' for more information." << std::endl;
    return 2;
  }
  if (options.help) {
    std::cout << HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << kName << " " << ZT5307_VERSION << std::endl;
    return 0;
  }

  SimulatedRadio radio;
  if (std::string error; !options.memory_file.empty() && !LoadMemoryFile(options.memory_file, radio, error)) {
    Report(error);
    return 1;
  }
  radio.SetFaults(options.faults);

  StopSignals stop;
  PacedLine line(radio);
  std::string device = options.device;
  const int opened = device.empty() ? line.OpenPseudoTerminal(device) : line.OpenDevice(device, options.speed);
  if (opened != 0) {
    Report((device.empty() ? std::string("no pseudo-terminal") : device) + ": cannot be opened (error " +
           std::to_string(opened) + ")");
    return 1;
  }
  line.SetPacing(options.paced ? options.speed : 0);
  line.SetStopFd(stop.Fd());
  std::cout << device << std::endl;

  int saved_writes = 0;
  int status = 0;
  while (line.Pump(1000)) {
    for (const std::string& entry : radio.TakeLog()) {
      if (!options.quiet) Report(entry);
    }
    if (radio.WritesStored() > saved_writes) {
      saved_writes = radio.WritesStored();
      if (std::string error; !options.memory_file.empty()) {
        if (!SaveMemoryFile(options.memory_file, radio, error)) {
          Report(error);
          status = 1;
          break;
        }
        if (!options.quiet) Report("memory saved to " + options.memory_file);
      }
    }
  }
  if (status == 0 && line.error() != 0) {
    Report(device + ": the line failed (error " + std::to_string(line.error()) + ")");
    status = 1;
  }
  stop.Take();
  return status;
}

// zt5307-radiosim: a simulated radio on a pseudo-terminal or a serial device (see --help).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "clone/simulated_radio.h"
#include "platform/paced_line.h"
#include "platform/program_signals.h"
#include "platform/running_program.h"
#include "platform/stop_signals.h"
#include "radiosim_memory_file.h"
#include "radiosim_options.h"
#include "zt5307/version.h"

namespace {

constexpr const char* kName = "zt5307-radiosim";

constexpr const char* kDefaultImageName = "385VS#01.INI";

void Report(const std::string& line) { std::cerr << kName << ": " << line << std::endl; }

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// The default image as the editor finds it: beside the program, else in its data folder.
std::string DefaultImagePath(const char* argv0) {
  const std::string program = zt::RunningProgramPath(argv0);
  const std::string beside = program.substr(0, program.rfind('/') + 1) + kDefaultImageName;
  if (Exists(beside)) return beside;
  const std::string installed = zt::InstalledDataDirectory(program) + "/" + kDefaultImageName;
  return Exists(installed) ? installed : "";
}

// Where the transfer log goes: a file, standard error, or nowhere.
class TransferLog {
 public:
  explicit TransferLog(const zt::radiosim::Options& options) : verbose_(options.verbose && !options.quiet) {
    if (!options.log_file.empty() && !options.quiet) file_.open(options.log_file, std::ios::app);
  }
  bool Failed() const { return file_.fail(); }
  void Write(const std::string& line) {
    if (file_.is_open()) file_ << line << std::endl;
    if (verbose_) Report(line);
  }

 private:
  bool verbose_;
  std::ofstream file_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace zt;
  RemoveTemporaryFilesOnSignals();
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

  TransferLog log(options);
  if (log.Failed()) {
    Report(options.log_file + ": cannot be written");
    return 1;
  }

  SimulatedRadio radio;
  const bool has_file = !options.memory_file.empty() && Exists(options.memory_file);
  const std::string memory_file = has_file ? options.memory_file : DefaultImagePath(argc > 0 ? argv[0] : nullptr);
  const std::string missing =
      options.memory_file.empty() ? "no clone file given" : options.memory_file + " does not exist yet";
  if (memory_file.empty()) {
    Report(missing + " and no default image " + kDefaultImageName + " was found: the memory starts as all zeros");
  } else if (!has_file) {
    Report(missing + ": the memory starts as the default image " + memory_file);
  }
  if (std::string error; !memory_file.empty() && !LoadMemoryFile(memory_file, radio, error)) {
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
    for (const std::string& entry : radio.TakeLog()) log.Write(entry);
    if (radio.WritesStored() > saved_writes) {
      saved_writes = radio.WritesStored();
      if (std::string error; !options.memory_file.empty()) {
        if (!SaveMemoryFile(options.memory_file, radio, error)) {
          Report(error);
          status = 1;
          break;
        }
        log.Write("memory saved to " + options.memory_file);
      }
    }
  }
  if (status == 0 && line.error() != 0) {
    Report(device + ": the line failed (error " + std::to_string(line.error()) + ")");
    status = 1;
  }
  // Stopped by a signal: the simulator ends as that signal ends a program.
  if (const int sig = stop.Take(); sig != 0 && status == 0) EndBySignal(sig);
  return status;
}

// The simulator's command line.
#pragma once

#include <string>
#include <vector>

#include "clone/simulated_radio.h"

namespace zt::radiosim {

struct Options {
  std::string device;       // serve this device; empty: a new pseudo-terminal
  std::string memory_file;  // the radio's memory as a clone file; empty: none
  int speed = 4800;
  bool paced = false;
  std::string log_file;  // the transfer log goes here; empty: nowhere (standard error with verbose)
  bool verbose = false;
  bool quiet = false;
  bool help = false;
  bool version = false;
  RadioFaults faults;
};

// Empty when the arguments are good, else what is wrong with them.
std::string ParseOptions(const std::vector<std::string>& args, Options& options);

std::string HelpText();

}  // namespace zt::radiosim

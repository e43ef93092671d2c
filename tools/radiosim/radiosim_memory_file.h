// The radio's memory kept in a clone file between runs of the simulator.
#pragma once

#include <string>

#include "clone/simulated_radio.h"

namespace zt::radiosim {

// Loads the file into the radio's memory. A file that does not exist leaves the memory as it
// is and counts as loaded; false (and `error` says why) for one that cannot be read or is not a
// clone file of the radio.
bool LoadMemoryFile(const std::string& path, SimulatedRadio& radio, std::string& error);
// Writes the radio's memory to the file, replacing it only once everything is written.
bool SaveMemoryFile(const std::string& path, const SimulatedRadio& radio, std::string& error);

}  // namespace zt::radiosim

#include "radiosim_memory_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/os_errors.h"
#include "platform/write_all.h"

namespace zt::radiosim {

bool LoadMemoryFile(const std::string& path, SimulatedRadio& radio, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Bytes memory = radio.Memory();
  if (!CloneTextToRadioMemory(text.str(), radio.Map(), radio.model_code, radio.model_revision, memory)) {
    error = path + ": not a clone file of this radio (" + radio.model_code + radio.model_revision + ")";
    return false;
  }
  radio.SetMemory(memory);
  return true;
}

bool SaveMemoryFile(const std::string& path, const SimulatedRadio& radio, std::string& error) {
  // Written whole or not at all, and no temporary file stays when a signal ends the simulator.
  AtomicFile file;
  int status = file.Begin(path);
  if (status == 0) {
    const std::string text =
        RadioMemoryToCloneText(radio.Memory(), radio.Map(), radio.model_code, radio.model_revision);
    if (const int e = WriteAll(file.Fd(), text); e != 0) {
      status = ErrorNumberFromErrno(e);
      file.Abandon();
    } else {
      status = file.Commit();
    }
  }
  if (status != 0) error = path + ": cannot be written (error " + std::to_string(status) + ")";
  return status == 0;
}

}  // namespace zt::radiosim

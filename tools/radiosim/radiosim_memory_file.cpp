#include "radiosim_memory_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << RadioMemoryToCloneText(radio.Memory(), radio.Map(), radio.model_code, radio.model_revision);
    out.flush();
    if (!out) {
      error = temporary + ": cannot be written";
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = path + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace zt::radiosim

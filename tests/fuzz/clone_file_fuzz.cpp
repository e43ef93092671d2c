// Feeds arbitrary bytes to the clone-file loader as a file's content. The loader must end with
// 0 or 78, keep the image at its size, and whatever it loaded must save and load back unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "app/program_clone.h"
#include "clone/clone_file.h"
#include "support/test_platform.h"
#include "widgets/message_line.h"

namespace {

struct Harness {
  Harness() {
    dir = std::filesystem::temp_directory_path() / ("zt5307-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  ~Harness() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  const std::string input = (harness.dir / "INPUT.RMX").string();
  const std::string output = (harness.dir / "OUTPUT.RMX").string();
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  zt::TestPlatform test;
  zt::Program program(test.platform);
  zt::LoadErrorMessageTable(program.errors);
  program.image.LoadMemoryMap(program.map);
  const int status = zt::LoadIntoProgram(program, input);
  Check(status == 0 || status == 78);
  Check(program.image.Size() == 4032);

  const zt::Bytes loaded = program.image.Raw();
  // A fresh file each time: replacing the last input's output would keep it as a backup.
  std::filesystem::remove(output);
  Check(zt::SaveFromProgram(program, output) == 0);
  Check(std::filesystem::file_size(output) == 9082);
  program.image.WriteBytes(0xE000, zt::Bytes(4032, 0x5A));
  Check(zt::LoadIntoProgram(program, output) == 0);
  Check(program.image.Raw() == loaded);
  return 0;
}

// Feeds arbitrary command lines to zt5307-batch: the bytes, cut at every zero byte, are its
// arguments. It runs in a folder of its own that holds a clone file (FLEET.RMX) and a channel
// list (PLAN.CSV), on the headless platform (no serial port opens), with "/", "\" and ":" in
// the words turned into "_", so every file it names stays in that folder. Whatever the words,
// it must return one of its exit statuses, 0 to 3.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch_command_line.h"
#include "support/test_platform.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr char kPlan[] =
    "Location;Name;Frequency;Duplex;Offset;Mode\r\n"
    "5;COAST;4.417000;split;4.125000;USB\r\n"
    "6;NAVTEX;8.200000;off;0.000000;RTTY\r\n";

struct Folder {
  Folder() {
    path = std::filesystem::temp_directory_path() / ("zt5307-batch-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // Only the two files, as they were, whatever the last run wrote.
  void Refill() const {
    for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry.path());
    std::filesystem::copy_file(ZT5307_SOURCE_DIR "/tests/e2e/data/radio_memory.rmx", path / "FLEET.RMX");
    std::ofstream(path / "PLAN.CSV", std::ios::binary) << kPlan;
  }
  std::filesystem::path path;
};

// The folder is the current one for one run only, so the fuzzer's own files (corpus, crashes)
// stay where it was started.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& path) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~InFolder() { std::filesystem::current_path(before_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Folder folder;
  folder.Refill();

  std::vector<std::string> args{"zt5307-batch", ""};
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      const char c = static_cast<char>(data[i]);
      args.back().push_back(c == '/' || c == '\\' || c == ':' ? '_' : c);
    }
  }
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);

  std::ostringstream out;
  std::ostringstream err;
  const InFolder in_folder(folder.path);
  zt::TestPlatform test;
  std::optional<zt::batch::Invocation> invocation;
  const int status = zt::batch::RunBatchCommandLine(
      static_cast<int>(args.size()), argv.data(), out, err, [&]() -> zt::batch::Invocation& {
        invocation.emplace(test.platform, out, err);
        invocation->default_image_path = ZT5307_SOURCE_DIR "/share/385VS#01.INI";
        invocation->device_root = (folder.path / "dev").string();
        invocation->sysfs_root = (folder.path / "sys").string();
        return *invocation;
      });
  Check(status >= 0 && status <= 3);
  return 0;
}

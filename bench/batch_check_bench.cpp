// zt5307-batch check over a fleet of 1000 clone files: the real program started once on all of
// them, as a script runs it (plain, and with --marine --json), and the same check in-process.
//
// The files are copies of the test suite's sample radio, one in ten with an illegal mode
// indication, so that the bad-field listing is part of the work. Counter: seconds_per_1000,
// the wall time for the whole fleet (goal: under one second).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "batch/commands.h"
#include "support/test_platform.h"

extern char** environ;

namespace {

constexpr int kFiles = 1000;
const std::string kBatch = ZT5307_BINARY_DIR "/tools/batch/zt5307-batch";

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 1000 clone files in a fresh folder, removed at the end.
class Fleet {
 public:
  Fleet() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zt5307-fleet-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    const std::string legal = Contents(ZT5307_SOURCE_DIR "/tests/e2e/data/radio_memory.rmx");
    // J2B's indication made "USB" like J3E's: EF5C is the 29th byte of the data line of block EF40.
    std::string illegal = legal;
    const std::size_t at = 10 + 122 * 72 + 6 + 2 * 0x1C;
    illegal.replace(at, 6, "555342");
    for (int i = 0; i < kFiles; ++i) {
      const std::string path = folder_ + "/SHIP" + std::to_string(i) + ".RMX";
      std::ofstream(path, std::ios::binary) << (i % 10 == 9 ? illegal : legal);
      paths_.push_back(path);
    }
  }
  ~Fleet() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  Fleet(const Fleet&) = delete;
  Fleet& operator=(const Fleet&) = delete;

  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::string folder_;
  std::vector<std::string> paths_;
};

// Runs the program with its standard output and error thrown away; its exit status.
int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program on the whole fleet with the options before the files: check, or check --marine --json.
void CheckFleetWithTheProgram(benchmark::State& state, const std::vector<std::string>& options) {
  const Fleet fleet;
  std::vector<std::string> args{kBatch, "check"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), fleet.Paths().begin(), fleet.Paths().end());
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = RunProgram(args);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (status != 1) state.SkipWithError("zt5307-batch check did not judge the fleet");
    state.SetIterationTime(took.count());
    total += took.count();
  }
  state.counters["seconds_per_1000"] = total / static_cast<double>(state.iterations());
}

void BM_CheckFleetWithTheProgram(benchmark::State& state) { CheckFleetWithTheProgram(state, {}); }
BENCHMARK(BM_CheckFleetWithTheProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The distress-and-safety check as well, the verdicts as one JSON document.
void BM_CheckMarineJsonFleetWithTheProgram(benchmark::State& state) {
  CheckFleetWithTheProgram(state, {"--marine", "--json"});
}
BENCHMARK(BM_CheckMarineJsonFleetWithTheProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CheckFleetInProcess(benchmark::State& state) {
  const Fleet fleet;
  zt::TestPlatform test;
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream out;
    std::ostringstream err;
    zt::batch::Invocation invocation(test.platform, out, err);
    invocation.default_image_path = ZT5307_SOURCE_DIR "/share/385VS#01.INI";
    if (zt::batch::RunCheck(invocation, {}, fleet.Paths()) != 1) state.SkipWithError("the fleet was not judged");
    benchmark::DoNotOptimize(out.str().size());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["seconds_per_1000"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CheckFleetInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

// The whole program as a user meets it: start-up to the first full screen (headless and on a
// pseudo-terminal), processor time while it waits at a key prompt, and its peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "support/test_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kProgram = ZT5307_BINARY_DIR "/zt5307";

// The real program on a pseudo-terminal of 80 x 25, its output drained as it comes.
class ProgramOnPty {
 public:
  ProgramOnPty() {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      unsetenv("NO_COLOR");
      unsetenv("EXPERT");
      execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;
  ~ProgramOnPty() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Drain(0);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  bool started() const { return pid_ > 0; }

  // Reads what the program wrote for up to timeout_ms; false when nothing came.
  bool Drain(int timeout_ms) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeout_ms) <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  // Waits until the program sleeps in a key read with all its output taken.
  bool WaitUntilIdle(int limit_ms = 10000) {
    const auto end = Clock::now() + std::chrono::milliseconds(limit_ms);
    while (Clock::now() < end) {
      if (Drain(0)) continue;
      if (State() == 'S' && !Drain(1)) return true;
    }
    return false;
  }

  void Send(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) < 0) return;
  }

  // Processor time used so far, in clock ticks.
  long CpuTicks() const {
    const std::string stat = ReadProc("stat");
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int index = 3; rest >> field; ++index) {
      if (index == 14) utime = std::stol(field);
      if (index == 15) {
        stime = std::stol(field);
        break;
      }
    }
    return utime + stime;
  }

  // The peak resident set size in KiB.
  long PeakKib() const {
    std::istringstream status(ReadProc("status"));
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
  }

  const std::string& output() const { return output_; }

 private:
  std::string ReadProc(const std::string& name) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  char State() const {
    const std::string stat = ReadProc("stat");
    const auto close_paren = stat.rfind(')');
    return close_paren == std::string::npos || close_paren + 2 >= stat.size() ? '?' : stat[close_paren + 2];
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
};

// Start-up and the first screen with the program's own work only: a headless screen.
void BM_StartUpHeadless(benchmark::State& state) {
  for (auto _ : state) {
    zt::TestPlatform test;
    test.platform.program_path = ZT5307_SOURCE_DIR "/share/zt5307";
    test.console.Type("\x03");
    benchmark::DoNotOptimize(zt::RunProgram(test.platform, {}));
  }
}
BENCHMARK(BM_StartUpHeadless)->Unit(benchmark::kMillisecond);

// From exec to the first full screen on a terminal, waiting for its first key.
void BM_StartUpOnTerminal(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    ProgramOnPty program;
    if (!program.started() || !program.WaitUntilIdle()) {
      state.SkipWithError("the program did not reach its first key prompt");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_StartUpOnTerminal)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Processor time while the program waits at a key prompt for 5 s.
void BM_IdleAtKeyPrompt(benchmark::State& state) {
  for (auto _ : state) {
    ProgramOnPty program;
    if (!program.WaitUntilIdle()) {
      state.SkipWithError("the program did not reach its first key prompt");
      break;
    }
    const long before = program.CpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const long used = program.CpuTicks() - before;
    state.counters["idle_cpu_percent"] =
        100.0 * static_cast<double>(used) / (5.0 * static_cast<double>(sysconf(_SC_CLK_TCK)));
  }
}
BENCHMARK(BM_IdleAtKeyPrompt)->Iterations(1)->Unit(benchmark::kSecond);

// Peak memory after walking every screen and menu once.
void BM_PeakMemory(benchmark::State& state) {
  // Esc opens the TOP MENU, S the Screen menu, a hot key a screen; PgDn pages down.
  const std::vector<std::string> walk = {
      "\x1b", "S", "U", "\x1b[6~", "\x1b", "S",    "I", "\x1b[6~", "\x1b", "S", "F",    "\x1b", "S", "M",
      "\x1b", "S", "N", "\x1b",    "C",    "\x1b", "P", "\x1b",    "\x1b", "F", "\x1b", "\x1b", "S", "C"};
  for (auto _ : state) {
    ProgramOnPty program;
    if (!program.WaitUntilIdle()) {
      state.SkipWithError("the program did not reach its first key prompt");
      break;
    }
    for (const std::string& key : walk) {
      program.Send(key);
      program.WaitUntilIdle();
    }
    state.counters["peak_memory_kib"] = static_cast<double>(program.PeakKib());
  }
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

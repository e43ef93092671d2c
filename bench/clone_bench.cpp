// A full read and a full write of the radio through the real serial port code, against the
// simulated radio on a pseudo-terminal whose bytes are paced at 4800 bits per second.
//
// Counters: line_limit_s, the time the bytes on the line need at 4800 bits per second with 10
// bits a byte; wall_ratio, the wall time of the transfer against that limit (1.00 = as fast as
// the line allows); cpu_percent, the processor time of the program's thread against its wall
// time. The simulator runs on its own thread and is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/program.h"
#include "app/program_clone.h"
#include "clone/clone_transfer.h"
#include "clone/simulated_radio.h"
#include "platform/cpu_time.h"
#include "platform/paced_line.h"
#include "platform/posix_serial.h"
#include "support/test_platform.h"
#include "widgets/message_line.h"

namespace {

constexpr int kLineSpeed = 4800;

// A terminal nobody types on and nobody watches.
class QuietConsole final : public zt::Console {
 public:
  void Present(const zt::TextScreen&) override {}
  zt::Key ReadKey(int) override { return zt::keys::kNone; }
  void DiscardTypeAhead() override {}
  void MeasureSize(int& columns, int& rows) override {
    columns = 80;
    rows = 25;
  }
  bool HasColours() const override { return true; }
  void PrintLine(const std::string&) override {}
  void Suspend() override {}
  void Resume() override {}
};

// The simulated radio serving a pseudo-terminal on its own thread.
class RadioOnLine {
 public:
  RadioOnLine() : line_(radio_) {
    if (line_.OpenPseudoTerminal(device_) != 0) std::abort();
    line_.SetPacing(kLineSpeed);
    thread_ = std::thread([this] { line_.Run(); });
  }
  ~RadioOnLine() {
    line_.Stop();
    thread_.join();
  }
  const std::string& device() const { return device_; }
  // Every byte on the shared line passes through the simulator's sending side: the echoes of
  // the computer's bytes and the radio's own frames.
  std::uint64_t bytes_on_line() const { return line_.bytes_sent(); }

 private:
  zt::SimulatedRadio radio_;
  zt::PacedLine line_;
  std::string device_;
  std::thread thread_;
};

void CloneOverPacedLine(benchmark::State& state, zt::CloneMode mode) {
  RadioOnLine radio;
  zt::SystemClock clock;
  QuietConsole console;
  zt::PosixSerialPorts ports;
  zt::MemoryPrinter printer;
  zt::RecordingShell shell;
  zt::Platform platform{console, clock, ports, printer, shell, {{"ZT5307_COM1", radio.device()}}, "", ""};
  ports = zt::PosixSerialPorts(&platform);
  zt::Program program(platform);
  zt::LoadErrorMessageTable(program.errors);
  program.image.LoadMemoryMap(program.map);

  double wall_s = 0, cpu_s = 0, limit_s = 0;
  for (auto _ : state) {
    const std::uint64_t bytes_before = radio.bytes_on_line();
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t cpu_start = zt::ThreadCpuMicros();
    const int result = zt::TransferWithRadio(program, mode);
    cpu_s += static_cast<double>(zt::ThreadCpuMicros() - cpu_start) / 1e6;
    wall_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != 0) {
      state.SkipWithError("the transfer failed");
      return;
    }
    limit_s += static_cast<double>(radio.bytes_on_line() - bytes_before) * 10.0 / kLineSpeed;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["line_limit_s"] = limit_s / n;
  state.counters["wall_ratio"] = wall_s / limit_s;
  state.counters["cpu_percent"] = 100.0 * cpu_s / wall_s;
}

void BM_ReadRadio(benchmark::State& state) { CloneOverPacedLine(state, zt::CloneMode::kRead); }
void BM_WriteRadio(benchmark::State& state) { CloneOverPacedLine(state, zt::CloneMode::kWrite); }

BENCHMARK(BM_ReadRadio)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WriteRadio)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

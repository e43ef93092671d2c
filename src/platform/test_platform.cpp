#include "platform/test_platform.h"

namespace zt {

void TestConsole::TypeText(const std::string& text) {
  for (char c : text) Type(std::string(1, c));
}

void TestConsole::Present(const TextScreen&) { ++presents_; }

std::string TestConsole::ReadKey(int timeout_ms) {
  if (timeout_ms < 0 && stop_signal_ != 0) return keys::kStopSignal;
  if (!type_ahead_.empty()) {
    std::string key = type_ahead_.front();
    type_ahead_.pop_front();
    return key;
  }
  if (!script_.empty()) {
    const Scripted next = script_.front();
    script_.pop_front();
    if (next.columns > 0) SetSize(next.columns, next.rows);
    if (next.stop_signal > 0) stop_signal_ = next.stop_signal;
    return next.key;
  }
  if (timeout_ms < 0) throw KeysExhausted();
  clock_.SleepMs(timeout_ms);
  if (on_idle) on_idle();
  return "";
}

int MemoryPrinter::Begin() {
  ++jobs;
  return 0;
}

int MemoryPrinter::PrintLine(const std::string& line) {
  if (fail_at_line > 0 && static_cast<int>(lines.size()) + 1 >= fail_at_line) return error;
  lines.push_back(line);
  return 0;
}

int MemoryPrinter::End() { return 0; }

std::string MemoryPrinter::Output() const {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

int RecordingShell::Run(const std::string& program, const std::string& directory) {
  calls.push_back({program, directory});
  if (during) during();
  return result;
}

int FakeSerialPorts::Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) {
  const std::string name = device_text.substr(0, device_text.find(':'));
  opened.push_back(device_text);
  auto it = factories.find(name);
  if (it == factories.end()) return 68;
  port = it->second();
  return port ? 0 : 68;
}

TestPlatform::TestPlatform()
    : platform{console, clock, serial, printer, shell, {}, "/opt/zt5307/zt5307", "/opt/zt5307"} {}

}  // namespace zt

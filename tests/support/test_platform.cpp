#include "support/test_platform.h"

#include "platform/paste_reader.h"

namespace zt {

void TestConsole::TypeText(const std::string& text) {
  for (char c : text) Type(std::string(1, c));
}

void TestConsole::TypePaste(const std::string& text) {
  ++pastes_;
  for (char c : text) {
    if (auto key = PastedKey(Key::Character(c))) script_.push_back({*key, 0, 0, 0, pastes_});
  }
}

void TestConsole::DropPaste() {
  if (last_paste_ == 0) return;
  while (!script_.empty() && script_.front().paste == last_paste_) script_.pop_front();
}

void TestConsole::DiscardTypeAhead() {
  type_ahead_.clear();
  DropPaste();
}

void TestConsole::Present(const TextScreen&) { ++presents_; }

Key TestConsole::ReadKey(int timeout_ms) {
  last_paste_ = 0;
  if (closed_) throw TerminalClosed();
  if (timeout_ms < 0 && stop_signal_ != 0) return keys::kStop;
  if (!type_ahead_.empty()) {
    const Key key = type_ahead_.front();
    type_ahead_.pop_front();
    return key;
  }
  if (!script_.empty()) {
    const Scripted next = script_.front();
    script_.pop_front();
    if (next.columns > 0) SetSize(next.columns, next.rows);
    if (next.stop_signal > 0) stop_signal_ = next.stop_signal;
    last_paste_ = next.paste;
    return next.key;
  }
  if (timeout_ms < 0) throw KeysExhausted();
  clock_.SleepMs(timeout_ms);
  if (on_idle) on_idle();
  return keys::kNone;
}

err::ErrorCode MemoryPrinter::Begin() {
  ++jobs;
  return err::kNone;
}

err::ErrorCode MemoryPrinter::PrintLine(const std::string& line) {
  if (fail_at_line > 0 && static_cast<int>(lines.size()) + 1 >= fail_at_line) return error;
  lines.push_back(line);
  return err::kNone;
}

err::ErrorCode MemoryPrinter::End() { return err::kNone; }

std::string MemoryPrinter::Output() const {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

err::ErrorCode RecordingShell::Run(const std::string& program, const std::string& directory) {
  calls.push_back({program, directory});
  if (during) during();
  return result;
}

err::ErrorCode FakeSerialPorts::Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) {
  const std::string name = device_text.substr(0, device_text.find(':'));
  opened.push_back(device_text);
  auto it = factories.find(name);
  if (it == factories.end()) return err::kDeviceUnavailable;
  port = it->second();
  return port ? err::kNone : err::kDeviceUnavailable;
}

TestPlatform::TestPlatform()
    : platform{console, clock, serial, printer, shell, {}, "/opt/zt5307/zt5307", "/opt/zt5307"} {}

}  // namespace zt

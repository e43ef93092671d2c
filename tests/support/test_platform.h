// Test doubles of the platform, so the whole program runs headless with scripted keys,
// a manual clock, an in-memory printer and a recording shell.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_keys.h"

namespace zt {

// Thrown by TestConsole when the program waits for a key and the script is used up.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("key script used up") {}
};

class FakeClock final : public Clock {
 public:
  std::int64_t NowMs() override { return now_ms_; }
  void SleepMs(int ms) override { now_ms_ += ms > 0 ? ms : 0; }
  void Advance(std::int64_t ms) { now_ms_ += ms; }
  std::tm LocalTime() override { return local_time; }

  // 2026-07-04 09:30:15 unless a test sets another.
  std::tm local_time = [] {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 6;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 30;
    t.tm_sec = 15;
    return t;
  }();

 private:
  std::int64_t now_ms_ = 1'000'000;
};

class TestConsole final : public Console {
 public:
  explicit TestConsole(FakeClock& clock) : clock_(clock) {}

  // Keys pressed while the program waits, in order.
  void Type(const ScriptKey& key) { script_.push_back({key.key}); }
  // The terminal takes a new size while the program waits (the wait ends without a key).
  void TypeResize(int columns, int rows) { script_.push_back({keys::kNone, columns, rows}); }
  // The program is asked to end (SIGTERM, SIGHUP) while it waits for a key.
  void TypeStopSignal(int signal) { script_.push_back({keys::kStop, 0, 0, signal}); }
  // Each character of the text as one key.
  void TypeText(const std::string& text);
  // A bracketed paste of the text while the program waits: its characters as pasted keys,
  // line ends as Enter, other control characters left out, as the terminal's reader gives them.
  void TypePaste(const std::string& text);
  // Keys already waiting when the program next reads: read first, in order, unless a
  // DiscardTypeAhead (the end of a transfer, the return from a shell) throws them away.
  void TypeAhead(const ScriptKey& key) { type_ahead_.push_back(key.key); }
  std::size_t KeysLeft() const { return script_.size(); }
  // The terminal goes away (a dropped connection): every key read from now on throws
  // TerminalClosed, as the real terminal's does.
  void CloseInput() { closed_ = true; }

  void SetSize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
  }
  void SetColours(bool on) { colours_ = on; }
  // Called whenever a timed key read finds no key (lets a test act "meanwhile").
  std::function<void()> on_idle;

  void Present(const TextScreen& screen) override;
  Key ReadKey(int timeout_ms) override;
  bool LastKeyPasted() const override { return last_paste_ != 0; }
  void DiscardTypeAhead() override;
  void DropPaste() override;
  void MeasureSize(int& columns, int& rows) override {
    columns = columns_;
    rows = rows_;
  }
  bool HasColours() const override { return colours_; }
  int StopSignal() const override { return stop_signal_; }
  void PrintLine(const std::string& line) override { printed_lines.push_back(line); }
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

  std::vector<std::string> printed_lines;
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }

 private:
  FakeClock& clock_;
  struct Scripted {
    Key key;
    int columns = 0;  // above 0: a resize, not a key
    int rows = 0;
    int stop_signal = 0;  // above 0: a request to end, not a key
    int paste = 0;        // above 0: the number of the paste the key came with
  };
  int last_paste_ = 0;  // the paste of the key read last, 0 for a typed key
  int pastes_ = 0;
  int stop_signal_ = 0;
  bool closed_ = false;
  std::deque<Scripted> script_;
  std::deque<Key> type_ahead_;
  int columns_ = 80;
  int rows_ = 25;
  bool colours_ = true;
  int presents_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
};

class MemoryPrinter final : public Printer {
 public:
  err::ErrorCode Begin() override;
  err::ErrorCode PrintLine(const std::string& line) override;
  err::ErrorCode End() override;
  // Everything printed so far, lines joined with CR LF as the printer receives them.
  std::string Output() const;
  std::vector<std::string> lines;
  // When set, printing fails with `error` from line number `fail_at_line` (1-based) on.
  int fail_at_line = 0;
  err::ErrorCode error = err::kOutOfPaper;
  int jobs = 0;
};

class RecordingShell final : public CommandShell {
 public:
  err::ErrorCode Run(const std::string& program, const std::string& directory) override;
  struct Call {
    std::string program, directory;
  };
  std::vector<Call> calls;
  // Runs while the "shell" is active (for example to change the current directory).
  std::function<void()> during;
  err::ErrorCode result = err::kNone;
};

// Serial ports for tests: a device text opens the port registered for its "COMn" name.
class FakeSerialPorts final : public SerialPorts {
 public:
  err::ErrorCode Open(const std::string& device_text, std::unique_ptr<SerialPort>& port) override;
  // Factory per port name ("COM1", "COM2"); without one, opening fails with 68.
  std::map<std::string, std::function<std::unique_ptr<SerialPort>()>> factories;
  std::vector<std::string> opened;
};

// A complete headless platform.
struct TestPlatform {
  TestPlatform();
  FakeClock clock;
  TestConsole console{clock};
  FakeSerialPorts serial;
  MemoryPrinter printer;
  RecordingShell shell;
  Platform platform;
};

}  // namespace zt

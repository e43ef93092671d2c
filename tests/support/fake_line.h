// The shared serial line on the manual clock, for clone tests: what the program writes reaches
// the peer (the simulated radio) at once; what the peer puts on the line becomes readable as the
// clock passes, one byte each 10 bits at the given speed (0: at once).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/memory_image.h"
#include "platform/paced_line.h"
#include "support/test_platform.h"

namespace zt::testing {

class FakeLine {
 public:
  FakeLine(LinePeer& peer, FakeClock& clock, int bits_per_second = 0)
      : peer_(peer), clock_(clock), bits_per_second_(bits_per_second) {}

  struct Sent {
    Bytes bytes;
    std::size_t delivered_before = 0;  // bytes the program could have read before it wrote these
    std::int64_t at_ms = 0;
    std::string note;  // what `snapshot` returned at that moment
  };
  std::vector<Sent> sent;
  std::size_t delivered = 0;          // bytes handed to the program
  std::int64_t last_delivery_ms = 0;  // clock time of the last of them
  int opens = 0;
  int closes = 0;
  int fail_write_number = 0;  // the Nth write (1-based) fails with 57
  std::function<std::string()> snapshot;
  std::function<void()> on_read;  // after every read by the program

  // Registers the line as the port of that name.
  void Attach(FakeSerialPorts& ports, const std::string& name = "COM1") {
    ports.factories[name] = [this]() -> std::unique_ptr<SerialPort> { return std::make_unique<Port>(*this); };
  }

  Bytes AllSent() const {
    Bytes out;
    for (const auto& s : sent) out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
  }

 private:
  class Port final : public SerialPort {
   public:
    explicit Port(FakeLine& line) : line_(line) { ++line_.opens; }
    ~Port() override {
      ++line_.closes;
      line_.queue_.clear();
      line_.peer_.LineReset();
    }
    err::ErrorCode Write(const std::vector<std::uint8_t>& bytes) override { return line_.Write(bytes); }
    err::ErrorCode ReadAvailable(std::vector<std::uint8_t>& out) override { return line_.Read(out); }

   private:
    FakeLine& line_;
  };

  std::int64_t NowUs() const { return clock_.NowMs() * 1000; }

  err::ErrorCode Write(const Bytes& bytes) {
    if (fail_write_number > 0 && static_cast<int>(sent.size()) + 1 == fail_write_number) return err::kDeviceIo;
    sent.push_back({bytes, delivered, clock_.NowMs(), snapshot ? snapshot() : std::string()});
    peer_.LineReceive(bytes.data(), bytes.size());
    const Bytes out = peer_.LineTakeOutput();
    const std::int64_t byte_us = bits_per_second_ > 0 ? 10'000'000 / bits_per_second_ : 0;
    std::int64_t at = std::max(NowUs(), line_free_us_);
    for (std::uint8_t b : out) {
      at += byte_us;
      queue_.emplace_back(at, b);
    }
    line_free_us_ = at;
    return err::kNone;
  }

  err::ErrorCode Read(Bytes& out) {
    const std::int64_t now = NowUs();
    while (!queue_.empty() && queue_.front().first <= now) {
      out.push_back(queue_.front().second);
      queue_.pop_front();
      ++delivered;
      last_delivery_ms = clock_.NowMs();
    }
    if (on_read) on_read();
    return err::kNone;
  }

  LinePeer& peer_;
  FakeClock& clock_;
  int bits_per_second_;
  std::deque<std::pair<std::int64_t, std::uint8_t>> queue_;
  std::int64_t line_free_us_ = 0;
};

}  // namespace zt::testing

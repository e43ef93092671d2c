// The monotonic clock for delays and time-outs: the one reading of it, and the millisecond
// clock the program waits on (an interface, so that tests can set the time); and the wall
// clock for the names of the files the program keeps for the user.
#pragma once

#include <cstdint>
#include <ctime>

namespace zt {

// Nanoseconds on the system's monotonic clock (from an arbitrary start).
std::int64_t MonotonicNs();
inline std::int64_t MonotonicMs() { return MonotonicNs() / 1'000'000; }

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() = 0;
  virtual void SleepMs(int ms) = 0;
  // The local date and time.
  virtual std::tm LocalTime() = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowMs() override;
  void SleepMs(int ms) override;
  std::tm LocalTime() override;
};

}  // namespace zt

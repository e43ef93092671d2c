// Monotonic millisecond clock for delays and time-outs, and the wall clock for the names of
// the files the program keeps for the user.
#pragma once

#include <cstdint>
#include <ctime>

namespace zt {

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

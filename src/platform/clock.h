// Monotonic millisecond clock for delays and time-outs.
#pragma once

#include <cstdint>

namespace zt {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() = 0;
  virtual void SleepMs(int ms) = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowMs() override;
  void SleepMs(int ms) override;
};

}  // namespace zt

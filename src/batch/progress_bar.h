// The progress of a transfer with the radio as one line on a terminal, redrawn in place:
//   "reading  [###############---------------]  63/126  50%  11 s left"
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace zt {
class Clock;
}

namespace zt::batch {

// Seconds the blocks left take at the line's speed (bits per second, ten bits a byte, each
// block one data frame of 78 bytes), rounded up.
int SecondsLeft(int blocks_left, int speed);
std::string ProgressLine(std::string_view verb, int done, int total, int seconds_left);

class ProgressBar {
 public:
  // Draws on `terminal` when it is given; without one it draws nothing.
  ProgressBar(std::ostream* terminal, Clock& clock, std::string verb, int total, int speed)
      : terminal_(terminal), clock_(clock), verb_(std::move(verb)), total_(total), speed_(speed) {}

  // Blocks done so far; the line is redrawn at most ten times a second, and always for the last.
  void Update(int done);
  // A message between two drawings of the bar: it stands on a line of its own.
  void Interject(const std::string& message, std::ostream& fallback);
  // Ends the bar's line.
  void Finish();

 private:
  void Draw();

  std::ostream* terminal_;
  Clock& clock_;
  std::string verb_;
  int total_;
  int speed_;
  int done_ = 0;
  int drawn_done_ = -1;
  std::int64_t drawn_at_ = 0;
  bool on_line_ = false;  // the cursor stands at the end of a drawn bar
};

}  // namespace zt::batch

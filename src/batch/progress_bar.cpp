#include "batch/progress_bar.h"

#include <algorithm>

#include "platform/clock.h"

namespace zt::batch {

namespace {

constexpr int kBarWidth = 30;
constexpr int kFrameBytes = 78;   // a data frame of a 32-byte block
constexpr int kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
constexpr std::int64_t kRedrawMs = 100;

}  // namespace

int SecondsLeft(int blocks_left, int speed) {
  if (blocks_left <= 0 || speed <= 0) return 0;
  const std::int64_t bits = static_cast<std::int64_t>(blocks_left) * kFrameBytes * kBitsPerByte;
  return static_cast<int>((bits + speed - 1) / speed);
}

std::string ProgressLine(std::string_view verb, int done, int total, int seconds_left) {
  done = std::clamp(done, 0, std::max(total, 0));
  const int filled = total > 0 ? done * kBarWidth / total : 0;
  const int percent = total > 0 ? done * 100 / total : 0;
  std::string line(verb);
  line += "  [";
  line += std::string(static_cast<std::size_t>(filled), '#');
  line += std::string(static_cast<std::size_t>(kBarWidth - filled), '-');
  line += "]  ";
  const std::string count = std::to_string(done) + "/" + std::to_string(total);
  line += std::string(std::to_string(total).size() * 2 + 1 - count.size(), ' ') + count;
  line += "  " + std::string(percent < 10 ? 2 : percent < 100 ? 1 : 0, ' ') + std::to_string(percent) + "%";
  line += "  " + std::to_string(seconds_left) + " s left";
  return line;
}

void ProgressBar::Update(int done) {
  done_ = done;
  if (terminal_ == nullptr || done == drawn_done_) return;
  const std::int64_t now = clock_.NowMs();
  if (drawn_done_ >= 0 && done < total_ && now - drawn_at_ < kRedrawMs) return;
  drawn_at_ = now;
  Draw();
}

void ProgressBar::Draw() {
  drawn_done_ = done_;
  // Blanks after the text cover a longer line drawn before ("10 s left" after "100 s left").
  *terminal_ << '\r' << ProgressLine(verb_, done_, total_, SecondsLeft(total_ - done_, speed_)) << "   " << std::flush;
  on_line_ = true;
}

void ProgressBar::Interject(const std::string& message, std::ostream& fallback) {
  if (terminal_ == nullptr) {
    fallback << message << '\n' << std::flush;
    return;
  }
  if (on_line_) *terminal_ << '\n';
  *terminal_ << message << '\n';
  on_line_ = false;
  Draw();
}

void ProgressBar::Finish() {
  if (terminal_ != nullptr && on_line_) *terminal_ << '\n' << std::flush;
  on_line_ = false;
}

}  // namespace zt::batch

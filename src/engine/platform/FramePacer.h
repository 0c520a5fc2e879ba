#pragma once

#include <chrono>

namespace engine {

// Keeps a loop to its frame rate by sleeping.
class FramePacer {
 public:
  // Returns when the next frame is due, with the seconds since it last returned.
  float Wait(int framesPerSecond);
  // Whether the frame after the one that Wait last let through is due already.
  bool IsLate(int framesPerSecond) const;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
};

}  // namespace engine

#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

namespace {

std::chrono::steady_clock::duration Period(int framesPerSecond) {
  return std::chrono::steady_clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
}

}  // namespace

float FramePacer::Wait(int framesPerSecond) {
  // Counting from when the last frame was due makes up for oversleeping; a slow frame is not made up for.
  due = std::max(due + Period(framesPerSecond), Clock::now());
  std::this_thread::sleep_until(due);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(last, now)).count();
}

bool FramePacer::IsLate(int framesPerSecond) const { return Clock::now() >= due + Period(framesPerSecond); }

}  // namespace engine

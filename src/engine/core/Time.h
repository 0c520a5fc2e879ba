#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Service.h"

namespace engine {

// The clock of play: it moves only from frame to frame. Dates and countdowns use the wall clock instead.
class Time : public Service<Time> {
 public:
  static constexpr float kLongestFrame = 0.1F;
  static constexpr float kFixedStep = 0.02F;

  static float Delta() { return Get().delta; }  // seconds
  static double Now() { return Get().now; }     // seconds since launch
  static std::int64_t Frame() { return Get().frame; }

  void Advance(float seconds) {
    delta = std::clamp(seconds, 0.0F, kLongestFrame) * scale;
    now += delta;
    ++frame;
  }

  float scale = 1;  // of play against real time; 0 freezes it

 private:
  float delta = 0;
  double now = 0;
  std::int64_t frame = 0;
};

}  // namespace engine

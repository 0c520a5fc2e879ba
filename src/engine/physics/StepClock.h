#pragma once

#include "engine/core/Time.h"

namespace engine {

// Cuts frames of any length into equal steps.
class StepClock {
 public:
  // How many steps have fallen due.
  int Advance(float seconds) {
    owed += seconds;
    const int steps = static_cast<int>(owed / Time::kFixedStep);
    owed -= steps * static_cast<double>(Time::kFixedStep);
    return steps;
  }

  // How far the frame is on its way to the next step, 0..1.
  float Blend() const { return static_cast<float>(owed / Time::kFixedStep); }

 private:
  double owed = 0;
};

}  // namespace engine

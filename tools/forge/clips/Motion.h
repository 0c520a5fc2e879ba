#pragma once

#include <functional>
#include <vector>

#include "clips/Pose.h"
#include "engine/core/Ease.h"

namespace forge {

struct Motion {
  float seconds = 0;
  std::function<Pose(float time)> at;
};

struct KeyPose {
  float time = 0;
  Pose pose;
  Ease ease = Ease::InOut;  // of the way to this key
};

// Goes from key to key; the head and free hands arrive a little late.
Motion Keys(std::vector<KeyPose> keys);
// `pose` is given the phase, 0..1.
Motion Cycle(float seconds, std::function<Pose(float phase)> pose);
// Breathes once and shifts its weight; `depth` 1 is a calm adult.
Motion Idle(const Pose& pose, float seconds, float depth = 1);
// Shakes head, chest and free hands by up to `degrees`, about `rate` times a second, and still loops.
Motion Tremble(Motion motion, float degrees, float rate);

// A sine with period 1.
inline float Wave(float phase) { return std::sin(2 * kPi * phase); }

}  // namespace forge

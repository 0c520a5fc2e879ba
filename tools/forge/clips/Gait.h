#pragma once

#include "clips/Motion.h"

namespace forge {

// One cycle is a step of each foot. A planted foot goes backwards at exactly `speed`.
struct Gait {
  float speed = 1;    // metres a second
  float seconds = 1;  // of a cycle
  float duty = 0.6F;  // the share of it that a foot is down; below a half is a run
  float lift = 0.07F;
  float bob = 0.015F;
  float sway = 0.02F;
  float twist = 6;      // degrees, of pelvis against chest
  float roll = 2;       // degrees, of the chest over the planted foot
  float swing = 0.12F;  // of free hands
  float limp = 0;       // at 1 the right foot is dragged on its toe, at -1 the left
};

// Sets `posture` going; of its feet only the width and the yaw are kept.
Motion Stride(const Pose& posture, const Gait& gait);

}  // namespace forge

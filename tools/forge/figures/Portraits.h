#pragma once

#include "kit/Kit.h"

namespace forge {

// Where the upper arm and the forearm point, given as for a right arm, in the chest's space.
struct ArmPose {
  Vec3 upper, lower;
  float curl = 0.3F;
  float twist = 0;  // degrees that the hand turns its palm up
};

struct Stance {
  ArmPose right, left;
  Vec3 chest, head;  // Euler angles
  float spread = 6;  // degrees of each leg
  float stride = 0;  // degrees that the left leg is ahead
};

extern const Stance kHandsOnHips, kAtEase, kFistRaised, kLurch, kRoar;

Node Posed(Node figure, const Stance& stance);

// On a clear background.
Image BustPortrait(const Node& figure);
Image FullPortrait(const Node& figure);

}  // namespace forge

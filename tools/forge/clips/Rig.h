#pragma once

#include <array>

#include "clips/Pose.h"
#include "kit/Model.h"
#include "kit/Skeleton.h"

namespace forge {

inline constexpr float kLeftSide = -1;
inline constexpr float kRightSide = 1;

struct Placement {
  Vec3 position;
  Quat rotation = kNoRotation;
};

// The skeleton in a pose.
class Rig {
 public:
  explicit Rig(const Pose& pose);

  Placement Local(Bone bone) const;
  // How far a hand stays from its place on the weapon because the arm is too short, in metres.
  float GripError() const { return gripError; }

 private:
  // Turns a bone whose parent is already placed.
  void Turn(Bone bone, Quat rotation);
  Vec3 JointOf(Bone bone) const;
  void Reach(Bone upper, Bone lower, Bone end, Vec3 target, Vec3 pole, Vec3 bindPole);
  void PlaceLeg(const Foot& foot, float side);
  void PlaceArm(const Pose& pose, const Hand& hand, float side);

  std::array<Placement, kBoneCount> bones;  // in the figure's space
  float gripError = 0;
};

// The same hand, measured from the figure's origin.
Hand InFigureSpace(Hand hand, const Pose& body, float side);
// Lowers the hips until both feet can be where they should.
Pose WithinReachOfFeet(Pose pose);
Node Posed(Node figure, const Pose& pose);

}  // namespace forge

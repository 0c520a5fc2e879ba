/*
 * Gives the bones' rest positions, parents and a few hand rotations, with numbers kept for the
 * right side and the middle only. JointOf mirrors a right joint for a left bone, and OnSideOf does
 * the same for rotations.
 */
#include "kit/Skeleton.h"

namespace forge {
namespace {

// Opposite adds or subtracts this, so the left bones must directly precede the right ones in the
// same order, with the middle ones before both.
constexpr int kBonesPerSide = int(Bone::RightShoulder) - int(Bone::LeftShoulder);
constexpr float kFingerCurlDegrees = 85;
constexpr float kThumbCurlDegrees = 40;

struct Joint {
  Bone parent;
  Vec3 position;
};

Vec3 OnRightArm(float along, float towardsPalm = 0, float forward = 0) {
  return Vec3(0.19F, 1.44F, forward) + kRightArmDirection * along + kRightPalmNormal * towardsPalm;
}

Joint RightJoint(Bone bone) {
  using enum Bone;
  constexpr float kWrist = kUpperArmLength + kForearmLength;
  // clang-format off
  switch (bone) {
    case Spine:         return {Hips, {0, 1.08F, 0}};
    case Chest:         return {Spine, {0, 1.25F, 0}};
    case Neck:          return {Chest, {0, 1.49F, -0.01F}};
    case Head:          return {Neck, {0, 1.57F, 0}};
    case RightShoulder: return {Chest, {0.04F, 1.44F, 0}};
    case RightArm:      return {RightShoulder, OnRightArm(0)};
    case RightForearm:  return {RightArm, OnRightArm(kUpperArmLength)};
    case RightHand:     return {RightForearm, OnRightArm(kWrist)};
    case RightFingers:  return {RightHand, OnRightArm(kWrist + 0.095F)};
    case RightThumb:    return {RightHand, OnRightArm(kWrist + 0.03F, 0.012F, 0.03F)};
    case RightHold:     return {RightHand, OnRightArm(kWrist + 0.08F, 0.035F)};
    case RightThigh:    return {Hips, {0.1F, 0.93F, 0}};
    case RightShin:     return {RightThigh, {0.1F, 0.51F, 0}};
    case RightFoot:     return {RightShin, {0.1F, 0.09F, 0}};
    case RightToe:      return {RightFoot, {0.1F, 0.02F, 0.13F}};
    // Hips are their own parent, so a walk up the parents has to stop there.
    default:            return {Hips, {0, 0.98F, 0}};
  }
  // clang-format on
}

Joint JointOf(Bone bone) {
  if (!IsLeft(bone)) return RightJoint(bone);
  const Joint right = RightJoint(Opposite(bone));
  // The parent is mirrored too, and a middle one stays: LeftThigh gets Hips and (-0.1, 0.93, 0).
  return {Opposite(right.parent), right.position * Vec3(-1, 1, 1)};
}

// Mirroring across x = 0 keeps turns about X and reverses those about Y and Z.
Quat OnSideOf(Bone bone, Quat right) { return IsLeft(bone) ? Quat(right.w, right.x, -right.y, -right.z) : right; }

}  // namespace

bool IsLeft(Bone bone) { return bone >= Bone::LeftShoulder && bone < Bone::RightShoulder; }

Bone Opposite(Bone bone) {
  if (bone < Bone::LeftShoulder) return bone;
  return Bone(int(bone) + (IsLeft(bone) ? kBonesPerSide : -kBonesPerSide));
}

Bone ParentOf(Bone bone) { return JointOf(bone).parent; }

Vec3 BindPosition(Bone bone) { return JointOf(bone).position; }

// Hips keep their full position, as subtracting their parent would give zero. RightShin gives (0,
// -0.42, 0).
Vec3 BindOffset(Bone bone) { return BindPosition(bone) - (bone == Bone::Hips ? kZero : BindPosition(ParentOf(bone))); }

Quat GripRotation(Bone hold) { return OnSideOf(hold, LookRotation(kRightArmDirection, kForward)); }

Quat CurlRotation(Bone bone, float curl) {
  const bool thumb = bone == Bone::LeftThumb || bone == Bone::RightThumb;
  // A turn about this cross product carries the finger, or forward for the thumb, towards the
  // palm's normal; curl 0.5 turns a finger by 42.5 degrees.
  const Vec3 axis = glm::cross(thumb ? kForward : kRightArmDirection, kRightPalmNormal);
  return OnSideOf(bone, AngleAxis(curl * (thumb ? kThumbCurlDegrees : kFingerCurlDegrees), axis));
}

}  // namespace forge

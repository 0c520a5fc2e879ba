#pragma once

#include "engine/core/Math.h"

// A pose says where the body's ends are; Rig.h finds the joints between them. Turns are pitch, yaw and roll in the
// figure's space, not the parent's, so that twisting the chest leaves the gaze and the barrel where they were.
namespace forge {

using namespace engine;

struct Foot {
  Vec3 at;          // the sole below the ankle, were the foot flat
  float pitch = 0;  // above 0 it rolls on to the ball, below 0 on to the heel
  float yaw = 0;
};

struct Hand {
  enum class Space { Shoulder, Figure, Weapon };

  Space space = Space::Shoulder;
  Vec3 at;
  float curl = 0.3F;  // 0 flat, 1 a fist
  Vec3 fingers = -kUp;
  Vec3 palm = -kForward;
  Vec3 elbow{0.5F, -0.6F, -0.6F};  // where it points; +X is away from the body
  float loose = 0;                 // at 1 the hand follows the forearm, by `bend` and `twist`
  float bend = 0;                  // towards the palm
  float twist = 0;                 // turns the palm down when the arm is held out

  Hand Elbow(Vec3 direction) const;
  bool IsFree() const { return space == Space::Shoulder; }
};

// The wrist, measured from its own shoulder with +X away from the body.
Hand Free(Vec3 at, float bend = 10, float twist = 10, float curl = 0.35F);
// The middle of the grasp, at a fixed place or on the weapon.
Hand Placed(Vec3 at, Vec3 fingers, Vec3 palm, float curl = 0.15F);
Hand OnWeapon(Vec3 at, Vec3 fingers, Vec3 palm, float curl = 0.8F);

struct Pose {
  Vec3 hips;  // from where they are in the bind pose
  Vec3 pelvis;
  Vec3 chest;
  Vec3 head;
  Foot leftFoot{{-0.12F, 0, 0}, 0, -8};
  Foot rightFoot{{0.12F, 0, 0}, 0, 8};
  Hand leftHand = Free({0.07F, -0.51F, 0.04F});
  Hand rightHand = Free({0.07F, -0.51F, 0.04F});
  bool armed = false;
  Vec3 weaponAt;  // from the right shoulder, so that a stock stays on it
  Vec3 weaponTurn;

  Pose Hips(Vec3 offset, Vec3 turn) const;
  Pose Chest(float pitch, float yaw = 0, float roll = 0) const;
  Pose Head(float pitch, float yaw = 0, float roll = 0) const;
  Pose Feet(const Foot& left, const Foot& right) const;
  Pose Hands(const Hand& left, const Hand& right) const;
  Pose Hands(const Hand& both) const { return Hands(both, both); }
  Pose Left(const Hand& hand) const { return Hands(hand, rightHand); }
  Pose Right(const Hand& hand) const { return Hands(leftHand, hand); }
  Pose Weapon(Vec3 at, Vec3 turn = kZero) const;

  // These add to what is there.
  Pose Lean(float pitch, float yaw = 0, float roll = 0) const;
  Pose Shift(Vec3 offset) const;
  Pose Jolt(Vec3 offset, Vec3 turn) const;
  // The whole figure; placed hands stay where they are.
  Pose Moved(Vec3 offset) const;
};

// Left for right. For unarmed poses with free hands.
Pose Mirrored(const Pose& pose);

}  // namespace forge

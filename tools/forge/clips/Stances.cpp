/*
 * Supplies the poses and grips from which the clips are built. Each pose is derived from a simpler
 * one by replacing parts of a copy: the gun and pistol poses rest on Braced, Grasping and Landed
 * on Hunched. A change to a base therefore spreads to whatever does not replace that part. Grips
 * are given in the weapon's space, so moving the weapon takes the hands with it.
 */
#include "clips/Stances.h"

#include "clips/Rig.h"

namespace forge {

// At the weapon's origin, which makes that origin the grip: a pose places the weapon by where the
// right hand holds it.
Hand TriggerHand() { return OnWeapon(kZero, {-0.2F, 0.15F, 1}, -kRight, 0.95F); }

Hand ForeEndHand(float z) {
  return OnWeapon({0, 0.06F, z}, {0.65F, 0.3F, 0.7F}, {0.1F, 1, -0.3F}, 0.75F).Elbow({0.3F, -1, 0});
}

Pose Braced() {
  return Pose()
      .Hips({0, -0.05F, 0}, {3, 22, 0})
      .Feet({{-0.14F, 0, 0.2F}, 0, 8}, {{0.17F, 0, -0.17F}, 0, 42})
      .Chest(6, 20);
}

Pose GunReady() {
  // Low, and clear of the arm, or the camera behind the shoulder would see little more than the butt.
  const Hand tucked = TriggerHand().Elbow({-0.1F, -1, -0.4F});
  // The chest is turned by 50 degrees but the head only by 6, as both are measured from the figure
  // and not from each other.
  return Braced()
      .Chest(5, 50, 4)
      .Head(4, 6, -3)
      .Weapon({0.12F, -0.21F, 0.35F}, {-1.5F, 1.5F, 7})
      .Hands(ForeEndHand(), tucked);
}

Pose GunAimed() {
  return GunReady()
      .Chest(11, 48, 3)
      .Head(12, 8, -19)
      .Weapon({0.05F, -0.02F, 0.36F}, {0, 0, 9})
      .Right(TriggerHand().Elbow({0.15F, -1, -0.1F}));
}

Pose GunLowered() {
  return GunReady().Right(TriggerHand()).Chest(5, 24, 0).Head(3).Weapon({-0.01F, -0.27F, 0.28F}, {28, -32, 0});
}

// Differs from the lowered pose mainly in the pitch, -42 in place of 28, since a negative one
// lifts the muzzle.
Pose GunRaised() { return GunLowered().Chest(2, 24, 0).Head(0).Weapon({0.01F, -0.3F, 0.3F}, {-42, -42, 0}); }

Pose PistolAimed() {
  const Hand cupped = OnWeapon({-0.012F, -0.02F, 0.012F}, {0.3F, -0.1F, 1}, kRight, 0.8F);
  return Braced().Chest(9, 12).Head(5, 0, -5).Weapon({-0.11F, 0.07F, 0.62F}).Hands(cupped, TriggerHand());
}

Pose PistolLowered() { return PistolAimed().Chest(6, 12).Head(2).Weapon({-0.12F, -0.32F, 0.4F}, {38, -6, 0}); }

Pose Hunched() {
  return Pose()
      .Hips({0, -0.05F, -0.05F}, {8, 5, 3})
      .Chest(38, -8, -9)
      .Head(10, 6, 20)
      .Feet({{-0.14F, 0, 0.08F}, 0, -4}, {{0.15F, 0, -0.12F}, 0, -10})
      .Hands(Free({0.05F, -0.42F, 0.24F}, 35, 70, 0.45F), Free({0.06F, -0.55F, 0.05F}, 10, 50, 0.3F));
}

Pose Grasping() {
  return Hunched().Chest(30, 4, -4).Head(0, 0, 15).Hands(Claw({0.07F, -0.1F, 0.55F}), Claw({0.08F, -0.22F, 0.47F}));
}

Pose Landed() {
  return Hunched()
      .Hips({0, -0.57F, -0.14F}, {50, 0, 0})
      .Chest(76, -12, -10)
      .Head(25)
      .Hands(Free({0.3F, -0.3F, 0.05F}), Propped({0.24F, 0, 0.36F}, kRightSide));
}

// At or below -0.1 from the shoulder the elbow's z is -0.9, from 0.25 upwards it is 0.2, with a
// gradual change between.
Hand Claw(Vec3 at) {
  // The elbow of a low arm points back, that of a raised one forward.
  return Free(at, 18, 80, 0.45F).Elbow({0.7F, -0.5F, glm::mix(-0.9F, 0.2F, Ramp(-0.1F, 0.25F, at.y))});
}

// `at` is in the figure's space and is not mirrored, so its x must already have the sign that
// matches `side`.
Hand Propped(Vec3 at, float side) { return Placed(at, {0.25F * side, -0.15F, 1}, -kUp).Elbow({0.7F, 0.2F, -0.7F}); }

}  // namespace forge

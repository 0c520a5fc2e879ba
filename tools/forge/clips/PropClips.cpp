/*
 * Builds the clips for a figure that holds a prop, a launcher, a bat, a bandage, a mounted gun or
 * nothing. Small functions return a pose or a motion, and PropClips names each one, makes it a
 * loop or a single play and adds its timed events. Clips that follow one another meet in a shared
 * pose: "cock" ends on the Cocked() that "cocked" idles on and "throw" starts from. A change to
 * such a pose therefore reaches several clips at once.
 */
#include "clips/Repertoire.h"
#include "clips/Stances.h"

namespace forge {
namespace {

using enum Ease;

// `at` is an offset from the shoulder, so the hand is carried along whenever the chest turns.
Hand Throwing(Vec3 at, float bend) { return Free(at, bend, 95, 0.6F).Elbow({1, -0.7F, 0.1F}); }

// The hand is beside the head and ahead of it: further back it would fill the camera.
Pose Cocked() {
  return Braced()
      .Shift({0, 0, -0.03F})
      .Chest(-3, 42, 6)
      .Head(-3, 4)
      .Hands(Free({0.02F, -0.06F, 0.48F}, -10, 60, 0.2F), Throwing({0.17F, 0.13F, 0.1F}, -25));
}

// The prop leaves the hand on the first frame, so there is no wind-up.
Motion Throw() {
  // Holds what the next two keys have in common; each sets its own chest, head and right hand on a
  // copy.
  const Pose through = Braced().Shift({0, -0.02F, 0.09F}).Left(Free({0.06F, -0.42F, 0.12F}));
  Hand open = Throwing({0.04F, 0.16F, 0.5F}, 25);
  open.curl = 0.1F;
  // The chest drives the throw: its heading goes from 42 to -12 degrees in 0.12 seconds and
  // reaches -26 at 0.3, taking the shoulder and the hand measured from it along.
  return Keys({{0, Cocked()},
               {0.12F, through.Chest(14, -12, 8).Head(2).Right(open), Out},
               {0.3F, through.Chest(24, -26, 2).Head(8, -4).Right(Free({-0.2F, -0.36F, 0.32F}, 25, 60, 0.2F)), Out},
               {0.65F, Braced()}});
}

Pose Shouldered() {
  // Given in the weapon's space, so this hand keeps its hold when LauncherDown tips the launcher
  // by 30 degrees.
  const Hand front = OnWeapon({0, 0, 0.24F}, {0.45F, 0.25F, 0.85F}, kRight, 0.95F).Elbow({0.2F, -1, 0});
  return Braced().Chest(3, 42, 3).Head(3, 4, 4).Weapon({0.04F, -0.015F, 0.29F}).Hands(front, TriggerHand());
}

// Tipped forward over the shoulder.
Pose LauncherDown() { return Shouldered().Chest(12, 40).Head(14, 10).Weapon({0.05F, -0.15F, 0.24F}, {30, 0, 0}); }

// The launcher is taken out of the hand after half a second, while it is down.
Motion Launch() {
  // A negative turn about +X lifts the +Z end, so -9 is the kick. LauncherDown is reached by 0.5,
  // ahead of the event at 0.75.
  return Keys({{0, Shouldered()},
               {0.08F, Shouldered().Shift({0, 0, -0.04F}).Lean(-8, 4).Jolt({0, 0.01F, -0.05F}, {-9, 0, 0}), OutCubic},
               {0.22F, Shouldered().Lean(-3, 2).Jolt(kZero, {-3, 0, 0})},
               {0.5F, LauncherDown().Lean(4).Jolt({0, -0.03F, -0.03F}, {9, 0, 0})},
               {0.8F, LauncherDown()}});
}

// The bat is turned about +X by `tilt` from upright and then about +Y by `heading`.
Pose WithBat(const Pose& body, Vec3 at, float tilt, float heading) {
  // `side` is -1 for the left hand and 1 for the right, which turns the palms towards each other.
  // The left hand sits 0.09 below the right along the bat.
  const auto hand = [](float y, float side) {
    return OnWeapon({0, y, 0}, {-0.35F * side, 0.35F, 1}, {-side, 0, 0}, 1).Elbow({0.8F, -1, -0.1F});
  };
  return body.Weapon(at, {tilt, heading, 0}).Hands(hand(-0.09F, -1), hand(0, 1));
}

Motion Swing() {
  const Pose lunge = Braced().Shift({0, -0.04F, 0.1F});
  // With the bat tilted well over, the heading tells where its tip points: 80 is to the right, 0
  // straight ahead, -115 to the left and behind. The tip is ahead at 0.32, so "RepelEvent" is set
  // at 0.31.
  return Keys({{0, WithBat(Braced().Chest(5, 36), {0.08F, -0.14F, 0.3F}, 5, 40)},
               {0.17F, WithBat(Braced().Shift({0, 0, -0.05F}).Chest(0, 66), {0.2F, 0, 0.14F}, -22, 75), Out},
               {0.26F, WithBat(lunge.Chest(10, 36), {0.12F, -0.12F, 0.36F}, 62, 80), In},
               {0.32F, WithBat(lunge.Chest(16, -6), {-0.16F, -0.14F, 0.52F}, 82, 0), Linear},
               {0.47F, WithBat(lunge.Chest(12, -52).Head(4, -20), {-0.46F, -0.1F, 0.14F}, 48, -115), OutCubic},
               {0.85F, WithBat(Braced(), {-0.1F, -0.36F, 0.3F}, 70, -35)}});
}

Motion Bandage() {
  return Cycle(0.7F, [](float phase) {
    const float up = Wave(phase);
    // A quarter of a cycle ahead of `up`, so that the two together carry the roll round in a loop
    // instead of along a line.
    const float ahead = Wave(phase + 0.25F);
    // Both hands are placed in the figure's space and keep their distance from each other while
    // the chest rocks.
    const Hand arm = Placed({0.36F, 1.42F + 0.008F * up, 0.3F}, {0.9F, 0.25F, 0.2F}, -kUp, 0.9F);
    const Hand roll = Placed({0.28F + 0.03F * ahead, 1.39F + 0.1F * up, 0.28F + 0.08F * ahead},
                             {-0.4F, 0.3F * up + 0.2F, 0.8F}, {-0.6F, -up, 0}, 0.7F);
    return Braced()
        .Chest(9 + up, 54 + 2 * ahead)
        .Head(26, 38)
        .Hands(arm.Elbow({0.3F, -0.7F, 0.6F}), roll.Elbow({0.6F, -1, -0.3F}));
  });
}

Pose AtMountedGun() {
  // Placed hands are not mirrored by the rig, so `side` has to flip both the position and the palm
  // here.
  const auto handle = [](float side) { return Placed({0.12F * side, 1.15F, 0.4F}, kForward, {-side, 0, 0}, 1); };
  return Pose()
      .Hips({0, -0.09F, -0.1F}, {8, 0, 0})
      .Feet({{-0.23F, 0, 0.06F}, 0, -14}, {{0.23F, 0, -0.2F}, 0, 22})
      .Chest(12)
      .Hands(handle(-1), handle(1));
}

}  // namespace

Clips PropClips() {
  const Pose fetching = Braced().Right(Free({0.06F, -0.36F, 0.16F}, 0, 30, 0.8F));
  return {
      Loop("emptyHanded", Idle(Braced(), 3)),
      Once("cock", Keys({{0, fetching}, {0.4F, Cocked(), OutBack}}), {{"PropAimCompleteEvent", 0.35F}}),
      Loop("cocked", Idle(Cocked(), 2.6F)),
      Once("throw", Throw(), {{"StopProp_Event", 0.6F}}),
      Once("shoulderLauncher", Keys({{0, LauncherDown()}, {0.35F, Shouldered(), OutBack}})),
      Loop("aimLauncher", Idle(Shouldered(), 3, 0.6F)),
      Once("launch", Launch(), {{"StopProp_Event", 0.75F}}),
      Once("swing", Swing(), {{"RepelEvent", 0.31F}, {"StopProp_Event", 0.8F}}),
      Loop("bandage", Bandage()),
      Loop("mountedGun", Idle(AtMountedGun(), 3)),
  };
}

}  // namespace forge

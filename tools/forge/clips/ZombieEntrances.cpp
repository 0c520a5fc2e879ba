/*
 * Makes the ways a zombie gets into play: rising from the ground, climbing out of it or over an
 * obstacle, dropping and leaping. Positions are relative to the origin where the figure will
 * stand, so a motion starts below, behind or above it and works its way there. Touching is the
 * seam between clips, as "leap" ends on it and the landings start from it. The events come 0.1
 * seconds before the last key, while the figure is settling into Hunched.
 */
#include "clips/Repertoire.h"
#include "clips/Rig.h"
#include "clips/Stances.h"

// The root never moves: the hips travel, and every entrance ends on the origin.
namespace forge {
namespace {

using enum Ease;

// Height of the top that ClimbOver grips, crawls along and leaves; hands and feet are both placed
// by it.
constexpr float kObstacleTop = 1.3F;
constexpr float kDropHeight = 4;

// Both palms rest at height `y`, `apart` to either side of the middle, so the distance between
// them is twice that.
Pose OnHands(const Pose& pose, float y, float leftZ, float rightZ, float apart = 0.3F) {
  return pose.Hands(Propped({-apart, y, leftZ}, kLeftSide), Propped({apart, y, rightZ}, kRightSide));
}

Pose Airborne() {
  return Hunched()
      .Chest(18)
      .Head(10)
      .Feet({{-0.16F, 0.3F, 0.16F}, 25, -8}, {{0.16F, 0.14F, -0.2F}, 45, 8})
      .Hands(Claw({0.3F, 0.25F, 0.2F}), Claw({0.36F, 0.14F, 0.1F}));
}

// Keeps the feet of Hunched, which are on the ground, so this is the moment of contact after
// Airborne.
Pose Touching() { return Hunched().Chest(26).Hands(Claw({0.34F, -0.12F, 0.3F})); }

Pose Prone() {
  // A pitch near 90 turns the front of the body to the ground. Feet pitched by 115 lie stretched
  // out behind on their toes.
  return OnHands(Pose(), 0, 0.42F, 0.62F, 0.4F)
      .Hips({0, -0.85F, -0.1F}, {88, 0, 0})
      .Chest(88)
      .Head(85, 0, 25)
      .Feet({{-0.14F, 0, -1.24F}, 115, -10}, {{0.16F, 0, -1.22F}, 115, 20});
}

// No longer than the wait before a woken zombie walks off tends to be.
Motion StandUp() {
  // The hands have the same places here and in `gathered`, so they stay planted while the hips are
  // brought up over the feet.
  const Pose pushed = OnHands(Prone(), 0, 0.42F, 0.46F).Hips({0, -0.7F, -0.18F}, {72, 0, 0}).Chest(62).Head(25);
  const Pose gathered =
      OnHands(Landed(), 0, 0.42F, 0.46F).Chest(76).Feet(Hunched().leftFoot, {{0.17F, 0, -0.5F}, 65, 8});
  return Keys({{0, Prone()}, {0.25F, pushed}, {0.55F, gathered}, {0.95F, Hunched().Lean(-8)}, {1.15F, Hunched()}});
}

Motion ClimbOut() {
  // Lowers the whole figure by `depth`. Hands given afterwards are not lowered with it, so propped
  // ones rest on the ground at height 0 while the body is still below.
  const auto sunk = [](float depth) { return Hunched().Chest(14).Head(-25).Moved({0, -depth, 0}); };
  const Hand left = Propped({-0.4F, 0, 0.3F}, kLeftSide);
  const Hand right = Propped({0.4F, 0, 0.34F}, kRightSide);
  const Hand up = Claw({0.05F, 0.52F, 0.1F});
  const Pose heaved = sunk(0.85F).Chest(52, 0, 8).Head(5).Hands(left, right);
  const Pose kneeUp = heaved.Hips({0.04F, -0.62F, -0.12F}, {42, 0, -10}).Chest(68, 8, -6);
  // The depth shrinks from 2.1 to 1.3, slips back to 1.34 and then drops to 0.85 in the heave. The
  // right hand stays on one spot from 0.65 to 2.3 and the left from 0.95 to 1.95, so the body
  // seems to pull itself up by them.
  return Keys({{0, sunk(2.1F).Hands(up)},
               {0.35F, sunk(1.62F).Hands(Claw({0.1F, 0.2F, 0.2F}), up), OutBack},
               {0.65F, sunk(1.48F).Lean(6, 0, 8).Hands(up, right)},
               {0.95F, sunk(1.3F).Lean(14, 0, -6).Hands(left, right)},
               {1.1F, sunk(1.34F).Lean(18).Hands(left, right)},
               {1.55F, heaved},
               {1.95F, kneeUp.Feet(Hunched().leftFoot, {{0.15F, -0.45F, -0.2F}, 50, 0})},
               {2.3F, Landed().Right(right)},
               {2.8F, Hunched()}});
}

Motion ClimbOver() {
  constexpr float kTop = kObstacleTop;
  const Pose behind = Hunched().Moved({0, 0, -2.62F});
  const Pose gripping = OnHands(behind.Chest(16).Head(-10), kTop, -2.12F, -2.08F);
  // The hips are lifted by 0.42 while the hands stay where `gripping` put them, so the arms appear
  // to do the work.
  const Pose hauled = gripping.Hips({0, 0.42F, -2.42F}, {42, 0, 0})
                          .Chest(66)
                          .Head(15)
                          .Feet({{-0.15F, 0.78F, -2.55F}, 50, -8}, {{0.15F, 0.5F, -2.68F}, 60, 8});
  const Pose kneeUp = hauled.Hips({0.05F, 0.78F, -2.3F}, {58, 0, -12})
                          .Chest(80, 6, -5)
                          .Feet({{-0.3F, kTop, -2.2F}, 25, -25}, {{0.15F, 0.95F, -2.6F}, 70, 8});
  // `lead` sets the right hand and left foot ahead when positive, the other pair when negative.
  // From (-1.75, -0.14) to (-1.3, 0.14) the right foot stays at about -1.575 while the left goes
  // from -2.024 to -1.126. Changing a step or the factor of 1.6 alone would make the standing foot
  // slide.
  const auto crawling = [&](float z, float lead) {
    return OnHands(Pose(), kTop, z + 0.52F - lead, z + 0.52F + lead, 0.24F)
        .Hips({0, kTop - 0.42F, z}, {66, 40 * lead, 0})
        .Chest(88, -50 * lead)
        .Head(15, 0, 60 * lead)
        .Feet({{-0.2F, kTop, z - 0.05F + 1.6F * lead}, 25, -15}, {{0.2F, kTop, z - 0.05F - 1.6F * lead}, 25, 15});
  };
  // The path runs from 2.62 behind the origin to the origin itself, which is reached with Touching
  // at 2.68.
  return Keys({{0, behind},
               {0.3F, gripping},
               {0.45F, gripping.Shift({0, -0.12F, 0})},
               {0.85F, hauled, Out},
               {1.2F, kneeUp},
               {1.55F, crawling(-1.75F, -0.14F)},
               {1.9F, crawling(-1.3F, 0.14F)},
               {2.15F, Landed().Moved({0, kTop, -0.72F}).Hands(Claw({0.22F, -0.3F, 0.3F}))},
               {2.35F, Airborne().Moved({0, kTop - 0.1F, -0.3F}), Out},
               {2.68F, Touching(), In},
               {2.8F, Landed(), Out},
               {3.3F, Hunched()}});
}

Motion Drop() {
  // Falls from kDropHeight with an ease that starts slowly and gathers speed, and sinks into
  // Landed within 0.1 seconds of contact.
  return Keys({{0, Airborne().Moved({0, kDropHeight, 0})},
               {0.8F, Touching(), In},
               {0.9F, Landed(), Out},
               {1.15F, Landed().Shift({0, 0.02F, 0}).Head(-5, 0, 14)},
               {1.7F, Hunched()}});
}

// Has no landing of its own: it stops at Touching, so that one of the Landing clips can take over.
Motion Leap() {
  const Pose stretched = Grasping().Hips(kZero, {12, 0, 0}).Feet({{-0.13F, 0, -0.15F}, 50}, {{0.13F, 0, -0.3F}, 60});
  return Keys({{0, Grasping().Shift({0, -0.15F, 0})},
               {0.12F, stretched.Hands(Claw({0.1F, 0.3F, 0.4F})), Out},
               {0.42F, Airborne()},
               {0.8F, Touching()}});
}

// `seconds` must be above 0.3, or the last key would not come after the one before it. The event
// follows the length: 0.8 puts it at 0.7.
Clip Landing(std::string name, const Pose& low, float seconds) {
  const Motion motion = Keys({{0, Touching()}, {0.12F, low, Out}, {0.3F, low.Lean(4)}, {seconds, Hunched()}});
  return Once(std::move(name), motion, {{"JumpDownEvent", seconds - 0.1F}});
}

}  // namespace

Clips ZombieEntranceClips() {
  // Keeps the feet of Hunched under hips that have sunk by 0.26 and tipped forward, so the knees
  // give way.
  const Pose stumbling = Hunched().Hips({0.06F, -0.26F, 0}, {26, 12, 6}).Chest(52, 22, -16).Head(20);
  return {
      Loop("prone", Idle(Prone(), 4, 1.5F)),
      Once("standUp", StandUp()),
      Once("climbOut", ClimbOut(), {{"ClambStartGameEvent", 2.7F}}),
      Once("climbOver", ClimbOver(), {{"ClambStartGameEvent", 3.2F}}),
      Once("drop", Drop(), {{"JumpDownEvent", 1.6F}}),
      Once("leap", Leap()),
      Landing("landOnHand", Landed(), 0.8F),
      Landing("landOnAllFours", OnHands(Landed().Chest(80).Head(40), 0, 0.42F, 0.38F), 1),
      Landing("landStumbling", stumbling.Hands(Claw({0.36F, -0.2F, -0.1F}), Claw({0.2F, -0.3F, 0.3F})), 0.7F),
  };
}

}  // namespace forge

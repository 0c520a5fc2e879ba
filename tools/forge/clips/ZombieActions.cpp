/*
 * Makes what a zombie does on the spot: swaying, feeding, striking, flinching and being shocked.
 * The motions start from Hunched or Grasping, or from variants of them, apart from Feed, which
 * kneels. Strikes and flinches also return to the pose they began in, so they can be entered from
 * it and left to it. ZombieActionClips pairs the motions with names and puts the attack events at
 * or just after the key of the blow.
 */
#include "clips/Repertoire.h"
#include "clips/Rig.h"
#include "clips/Stances.h"

namespace forge {
namespace {

using enum Ease;

// The hips lead, the chest follows and the head comes last, through growing phase delays. Every
// wave runs once or twice per cycle, a whole number, so the loop closes.
Motion Sway(const Pose& pose, float seconds) {
  return Cycle(seconds, [=](float phase) {
    Pose swayed = pose.Shift({0.035F * Wave(phase), 0.008F * Wave(2 * phase), 0});
    swayed.chest += Vec3(3 * Wave(2 * phase - 0.1F), 6 * Wave(phase - 0.2F), -5 * Wave(phase - 0.1F));
    swayed.head += Vec3(6 * Wave(2 * phase - 0.25F), 14 * Wave(phase - 0.35F), -9 * Wave(phase - 0.25F));
    // A free left hand is mirrored in x, so the opposite signs here and on the next line move both
    // hands to the same side.
    swayed.leftHand.at += Vec3(-0.04F * Wave(phase - 0.3F), 0, 0.03F * Wave(2 * phase));
    swayed.rightHand.at += Vec3(0.04F * Wave(phase - 0.3F), 0, 0.03F * Wave(2 * phase - 0.3F));
    return swayed;
  });
}

// Begins and ends on `down`, as a loop must. The bites turn the head from side to side, then the
// body rears up with the right hand and goes down again.
Motion Feed() {
  const Pose kneeling = Pose()
                            .Hips({0, -0.56F, -0.14F}, {45, 0, 0})
                            .Feet({{-0.17F, 0, -0.52F}, 70, -8}, {{0.17F, 0, -0.5F}, 70, 8})
                            .Hands(Propped({-0.24F, 0, 0.42F}, kLeftSide), Propped({0.2F, 0.08F, 0.5F}, kRightSide));
  const Pose down = kneeling.Hips({0, -0.53F, -0.04F}, {68, 0, 0}).Chest(104).Head(85);
  // Only the right hand is replaced; the left stays propped on the ground and bears the weight.
  const Pose torn = kneeling.Chest(58, 14, 6).Head(5, 28, 18).Right(Free({-0.1F, 0.02F, 0.22F}, 30, -30, 0.8F));
  return Keys({{0, down},
               {0.25F, down.Head(80, 0, 22).Lean(2, 4)},
               {0.5F, down.Head(88, 0, -18).Lean(3, -4)},
               {0.7F, down.Lean(-6)},
               {0.95F, torn, OutBack},
               {1.2F, torn.Head(22, 10, -4)},
               {1.45F, torn.Head(12, 4, 8).Lean(3)},
               {1.9F, down}});
}

// The chest winds up to 38 degrees, passes -14 at the blow and follows through to -38. The left
// foot steps from 0.08 to 0.42 ahead in the lunge and is back by the last key.
Motion Swipe() {
  const Pose wound = Grasping().Shift({0.02F, 0.02F, -0.08F}).Chest(2, 38, 12).Head(-12, 8, 14);
  const Pose lunge =
      Grasping().Shift({0, -0.07F, 0.2F}).Feet({{-0.14F, 0, 0.42F}, 0, -4}, {{0.15F, 0, -0.12F}, 30, -10});
  const Pose trailing = lunge.Left(Free({0.2F, -0.36F, -0.15F}));
  return Keys({{0, Grasping()},
               {0.36F, wound.Right(Claw({0.24F, 0.36F, -0.06F}))},
               {0.5F, lunge.Chest(32, -14, -4).Head(-6).Right(Claw({0, 0.08F, 0.54F})), In},
               {0.66F, trailing.Chest(48, -38, -12).Head(14, -12).Right(Claw({-0.3F, -0.36F, 0.22F})), OutCubic},
               {1.25F, Grasping()}});
}

// Both fists, from above the head down on to what is `height` above the shoulders.
Motion Pound(float height) {
  // A single claw given to Hands serves both sides, since free hands are mirrored. After the blow
  // at 0.6 the fists sink 0.12 further: from -0.05 to -0.17 in "maul", from -0.18 to -0.3 in
  // "pound".
  const Pose reared = Grasping().Shift({0, 0.03F, -0.05F}).Chest(-8, 4).Head(-22, 0, 8);
  const Pose slammed = Grasping().Shift({0, -0.08F, 0.12F}).Chest(44).Head(10);
  return Keys({{0, Grasping()},
               {0.45F, reared.Hands(Claw({0.06F, 0.44F, 0.08F}), Claw({0.08F, 0.4F, 0.04F}))},
               {0.6F, slammed.Hands(Claw({-0.04F, height, 0.5F})), InCubic},
               {0.78F, slammed.Shift({0, -0.02F, 0}).Lean(7).Hands(Claw({-0.02F, height - 0.12F, 0.42F})), Out},
               {1.3F, Grasping()}});
}

// The blow lands within 0.08 seconds; the body then swings forward past Hunched before it settles,
// so `struck` needs to hold only the extreme.
Motion Flinch(const Pose& struck) {
  return Keys({{0, Hunched()}, {0.08F, struck, OutCubic}, {0.32F, Hunched().Lean(7)}, {0.55F, Hunched()}});
}

// Four bobs in a cycle of 0.8 seconds, one every 0.2. A whole number of them is needed for the
// loop to close.
Motion Electrocuted(const Pose& seized) {
  return Tremble(Cycle(0.8F, [=](float phase) { return seized.Shift({0, 0.015F * Wave(4 * phase), 0}); }), 8, 8);
}

}  // namespace

Clips ZombieActionClips() {
  const Pose dazed = Hunched().Chest(12, 10, 8).Head(-18, -10, -24).Left(Free({0.05F, -0.53F, 0.02F}));
  // Thrown back by 0.12 for both flinches, which then add their own chest, head and arms.
  const Pose thrown = Hunched().Shift({0, 0.01F, -0.12F});
  const Pose arched = Hunched().Hips({0, -0.02F, 0.03F}, {-4, 0, 0}).Chest(-18).Head(-35);
  const Hand splayed = Free({0.4F, -0.3F, 0.05F}, -35, 60, 0.1F);
  // "maul" and "pound" are the same motion at different heights. It can loop because it starts and
  // ends on Grasping.
  return {
      Loop("sway", Sway(Hunched(), 3.6F)),
      Loop("daze", Sway(dazed, 4.4F)),
      Loop("menace", Sway(Grasping(), 1.9F)),
      Loop("feed", Feed()),
      Once("swipe", Swipe(), {{"AttackPlayer", 0.52F}}),
      Once("maul", Pound(-0.05F), {{"AttackNPC", 0.6F}}),
      Loop("pound", Pound(-0.18F), {{"AttackWall", 0.6F}}),
      Once("flinchBack", Flinch(thrown.Chest(-6, -10, 4).Head(-34, 0, 10).Hands(Claw({0.2F, -0.22F, 0.34F})))),
      Once("flinchAside", Flinch(thrown.Chest(12, 42, 10).Head(-14, 38, -16).Right(Claw({0.36F, -0.25F, -0.1F})))),
      Loop("shockArched", Electrocuted(arched.Hands(splayed))),
      Loop("shockCramped", Electrocuted(Hunched().Chest(14).Head(-20, 0, 20).Hands(Claw({0.14F, 0.02F, 0.24F})))),
  };
}

}  // namespace forge

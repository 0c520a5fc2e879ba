/*
 * Builds the animation clips of the heavy zombies from a few key poses. Looming is the stance that
 * the others start from, and BruteClips gathers the loops and the one-shot clips, some with events
 * at fixed times. Every motion but the collapse ends in Looming, so a change to that stance
 * reaches nearly all of them.
 */
#include "clips/Gait.h"
#include "clips/Repertoire.h"
#include "clips/Rig.h"
#include "clips/Stances.h"

// Big zombies and bosses. Their figures are scaled at the root, and their steps with them.
namespace forge {
namespace {

using enum Ease;

Hand Fist(Vec3 at) { return Free(at, 5, -20, 0.9F).Elbow({1, -0.2F, -0.6F}); }

Pose Looming() {
  return Pose()
      .Hips({0, -0.08F, -0.03F}, {6, 0, 0})
      .Chest(22)
      .Head(-4)
      .Feet({{-0.2F, 0, 0.06F}, 0, -16}, {{0.2F, 0, -0.08F}, 0, 16})
      .Hands(Fist({0.22F, -0.42F, 0.15F}));
}

// Lowers the hips from -0.08 to -0.48, with one foot set far back and tipped by 72 degrees and the
// other in front. Stagger holds this pose for most of its length.
Pose Kneeling() {
  return Looming()
      .Hips({0.02F, -0.48F, -0.1F}, {18, -8, 0})
      .Chest(44, -8, 4)
      .Head(22)
      .Feet({{-0.2F, 0, -0.58F}, 72, -6}, {{0.22F, 0, 0.24F}, 0, 14})
      .Hands(Fist({0.1F, -0.53F, 0.1F}), Placed({0.24F, 0.57F, 0.3F}, {-0.5F, -0.2F, 0.8F}, -kUp, 0.5F));
}

// Only speed and cycle time differ between the two walks. A duty of 0.62 keeps each foot on the
// ground for more than half of the cycle, so for a while both carry the weight.
Motion Stomp(float speed, float seconds) {
  return Stride(Looming(), {.speed = speed,
                            .seconds = seconds,
                            .duty = 0.62F,
                            .lift = 0.12F,
                            .bob = 0.025F,
                            .sway = 0.06F,
                            .twist = 11,
                            .roll = 6,
                            .swing = 0.22F});
}

Motion Roar() {
  const Pose gathered = Looming().Shift({0, -0.16F, -0.04F}).Chest(52).Head(40).Hands(Fist({-0.08F, -0.3F, 0.14F}));
  const Pose reared =
      Looming().Shift({0, 0.04F, 0.04F}).Chest(-16).Head(-38).Hands(Fist({0.27F, 0.24F, 0.1F}).Elbow({1, -0.8F, 0}));
  const Pose bellowing = Looming().Shift({0, -0.08F, 0.06F}).Chest(32).Head(-20).Hands(Fist({0.33F, -0.27F, 0.12F}));
  // The chest folds to 52, is thrown back to -16 and comes forward again to 32. During the bellow
  // the head turns from -18 to 18, which sweeps the roar from side to side.
  return Tremble(Keys({{0, Looming()},
                       {0.45F, gathered},
                       {0.8F, reared, OutBack},
                       {1.15F, reared.Lean(-4)},
                       {1.35F, bellowing.Head(-20, -18), Out},
                       {1.95F, bellowing.Head(-20, 18)},
                       {2.4F, Looming()}}),
                 1.2F, 8);
}

Motion Smash() {
  const Pose reared = Looming()
                          .Shift({0, 0.04F, -0.08F})
                          .Chest(-16)
                          .Head(-14)
                          .Hands(Fist({0.06F, 0.48F, -0.02F}).Elbow({0.6F, 0, 0.8F}));
  // One foot steps forward to z 0.5. `down` is built from this pose, so the feet stay planted
  // while the body drops into the blow.
  const Pose lunge = Looming().Feet({{-0.2F, 0, 0.5F}, 0, -10}, {{0.2F, 0, -0.08F}, 30, 16});
  const Pose down = lunge.Hips({0, -0.26F, 0.24F}, {30, 0, 0}).Chest(58).Head(12);
  // The fists go up until 0.5, hang until 0.6 and are down at 0.8. The AttackPlayer event in
  // BruteClips is set at 0.78 to meet the end of the blow, so move it along when these times
  // change.
  return Keys(
      {{0, Looming()},
       {0.24F, Looming().Chest(10).Hands(Fist({0.16F, 0, 0.42F}).Elbow({0.5F, -1, 0})), In},
       {0.5F, reared, Out},
       {0.6F, reared.Lean(-4)},
       {0.72F, lunge.Shift({0, -0.06F, 0.16F}).Chest(26).Hands(Fist({0, 0.24F, 0.48F}).Elbow({0.5F, -1, 0})), In},
       {0.8F, down.Hands(Fist({-0.04F, -0.32F, 0.44F}).Elbow({0.5F, -0.7F, -0.6F})), Linear},
       {1.02F, down.Shift({0, -0.03F, 0}).Lean(6).Hands(Fist({-0.06F, -0.46F, 0.26F})), Out},
       {1.6F, Looming()}});
}

// The game holds a staggered brute for five seconds.
Motion Stagger() {
  // The named poses are const, so a call such as down.Lean(10) in the key list gives a variant and
  // leaves the pose itself as it was.
  const Pose struck = Looming().Shift({0, 0, -0.1F}).Chest(-8, -16).Head(-28).Hands(Claw({0.34F, -0.2F, 0.2F}));
  const Pose down = Kneeling();
  // The brute is on its knee by 0.6, then rocks back and forth with leans of changing sign about
  // every 0.6 seconds, so that the long hold does not look frozen. It rises only after 4 and ends
  // at 5, the length of the hold.
  return Keys({{0, Looming()},
               {0.2F, struck, Out},
               {0.6F, down.Lean(10), In},
               {1.1F, down.Lean(-5)},
               {1.7F, down.Lean(5)},
               {2.3F, down.Lean(-6)},
               {2.9F, down.Lean(4)},
               {3.2F, down.Head(15, -24, 10)},
               {3.5F, down.Head(10, 22, -10)},
               {4, down.Lean(8).Head(-5)},
               {4.7F, Looming().Lean(-5)},
               {5, Looming()}});
}

Motion Collapse() {
  const Pose struck = Looming().Shift({0, 0.02F, -0.08F}).Chest(-20, 8).Head(-40).Hands(Claw({0.36F, -0.12F, 0.16F}));
  const Pose knees = Looming()
                         .Hips({0, -0.46F, 0.24F}, {0, 0, 0})
                         .Feet({{-0.2F, 0, -0.3F}, 75, -8}, {{0.2F, 0, -0.32F}, 75, 8})
                         .Hands(Free({0.14F, -0.52F, 0}));
  // Built from `knees`, with the hips lowered further from -0.46 to -0.82 and tipped by 86
  // degrees, so the body falls forward from where it knelt.
  const Pose flat =
      knees.Hips({0, -0.82F, 0.78F}, {86, 0, 0})
          .Chest(90)
          .Head(88, 0, 30)
          .Feet({{-0.22F, 0, -0.36F}, 115, -10}, {{0.24F, 0, -0.32F}, 115, 16})
          .Hands(Free({0.3F, -0.1F, -0.4F}).Elbow({1, 0.2F, 0}), Free({0.3F, -0.1F, 0.32F}).Elbow({1, 0.2F, 0}));
  // After the impact at 1.9 the body lifts by 0.04 and settles again at 2.2, a small bounce. The
  // last key is `flat`, not Looming, so the clip ends with the figure on the ground.
  return Keys({{0, Looming()},
               {0.3F, struck, Out},
               {0.5F, struck.Lean(4, 6)},
               {0.95F, knees.Chest(16, 0, 5).Head(30), In},
               {1.3F, knees.Chest(2, 0, -6).Head(-12, 0, -14), Out},
               {1.72F, knees.Hips({0, -0.58F, 0.58F}, {44, 0, 0}).Chest(44).Head(20), In},
               {1.9F, flat, Linear},
               {2.02F, flat.Shift({0, 0.04F, 0.01F}).Lean(-7), Out},
               {2.2F, flat, In}});
}

}  // namespace

Clips BruteClips() {
  // The landing pose takes its feet from Looming, so they do not slide while the brute straightens
  // up between 0.5 and 1.1.
  const Pose quake = Landed().Feet(Looming().leftFoot, Looming().rightFoot).Left(Propped({-0.3F, 0, 0.36F}, kLeftSide));
  const Pose falling = Looming().Hands(Fist({0.3F, 0.25F, 0.15F}));
  // Event times are seconds within their clip and have to stay inside it when keys move: 2.3 of
  // 2.4 for the roar, 0.78 of 1.6 for the smash and 1 of 1.1 for the quake.
  return {
      Loop("loom", Idle(Looming(), 2.4F, 3.5F)),
      Loop("stomp", Stomp(0.46F, 2.2F)),
      Loop("bossStomp", Stomp(0.7F, 1.6F)),
      Once("roar", Roar(), {{"ClambStartGameEvent", 2.3F}}),
      Once("smash", Smash(), {{"AttackPlayer", 0.78F}}),
      Once("quake", Keys({{0, falling}, {0.14F, quake, Out}, {0.5F, quake.Head(-10)}, {1.1F, Looming()}}),
           {{"JumpDownEvent", 1}}),
      Once("stagger", Stagger()),
      Once("collapse", Collapse()),
  };
}

}  // namespace forge

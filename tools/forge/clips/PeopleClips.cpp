/*
 * Builds the clips of unarmed people and of armed allies. Unarmed clips grow from one nervous
 * stance, while each ally gets the same set of clips from its own lowered, aimed and kicked poses.
 * Walks and runs come from Stride, panting from a fast, deep Idle, and cowering from a flinch that
 * Tremble shakes. The loops made from keys repeat their first pose as the last, which hides the
 * seam.
 */
#include "clips/Gait.h"
#include "clips/Repertoire.h"
#include "clips/Stances.h"

namespace forge {
namespace {

using enum Ease;

constexpr Gait kWalk{.speed = 1, .seconds = 1.1F, .swing = 0.16F};
// A duty of 0.42 is below a half, so this counts as a run, with both feet off the ground for 16%
// of the cycle. The walk keeps the default 0.6, with both feet down for 20%.
constexpr Gait kRun{.speed = 1.5F, .seconds = 0.68F, .duty = 0.42F, .lift = 0.17F, .bob = 0.025F, .swing = 0.3F};

Pose Nervous() {
  // Negative x brings each hand inward from its own shoulder, because +X points away from the body
  // on both sides.
  return Pose()
      .Hips({0, -0.035F, 0}, {3, 0, 0})
      .Chest(10)
      .Head(2)
      .Hands(Free({-0.12F, -0.2F, 0.22F}, 15, 10, 0.7F), Free({-0.13F, -0.24F, 0.22F}, 15, 10, 0.7F));
}

Motion LookAbout() {
  // Turns are in the figure's space, so the head's 62 degrees already include the chest's 20.
  const Pose left = Nervous().Shift({-0.02F, 0, 0}).Chest(9, -20).Head(0, -62);
  const Pose right = Nervous().Shift({0.02F, 0, 0}).Chest(12, 18).Head(2, 58);
  return Keys({{0, Nervous()},
               {0.7F, Nervous().Lean(-2)},
               {1, left},
               {1.7F, left.Lean(2, -4)},
               {2.1F, right},
               {2.7F, right.Lean(-2, 4)},
               {3.2F, Nervous()}});
}

Motion CallForHelp() {
  // `out` drives the whole body: at 0.32 the hands are wide and lower, at -0.04 they are inward of
  // the shoulders and 13 cm higher, with the hips nearly 3 cm up.
  const auto waving = [](float out) {
    const Hand hand = Free({out, 0.5F - 0.45F * std::abs(out), 0.1F}, -5, 85, 0.05F).Elbow({1, -0.3F, 0.3F});
    return Nervous().Shift({0, 0.02F - 0.08F * out, 0}).Chest(-4).Head(-10).Hands(hand);
  };
  const Pose wide = waving(0.32F);
  const Pose crossed = waving(-0.04F);
  return Keys({{0, Nervous()},
               {0.35F, wide},
               {0.6F, crossed},
               {0.85F, wide},
               {1.1F, crossed},
               {1.35F, wide},
               {1.8F, Nervous()}});
}

Pose Winded() {
  // Placed hands use the figure's axes, so x needs the sign of the side, but the elbow's +X is
  // outward for both. Being placed, the hands stay on the knees while the panting moves the chest.
  const auto onKnee = [](float side) {
    return Placed({0.15F * side, 0.6F, 0.08F}, {-0.4F * side, -0.8F, 0.4F}, {0, -0.4F, -1}, 0.4F).Elbow({1, 0, -0.4F});
  };
  return Pose().Hips({0, -0.14F, -0.18F}, {36, 0, 0}).Chest(62).Head(35).Hands(onKnee(-1), onKnee(1));
}

Pose Ducked(const Pose& pose) {
  // Head has to follow Lean, which also tilts the head; it replaces that tilt with a fixed one.
  // The hips offset is replaced too, while the pelvis pitch is added.
  return pose.Hips({0, -0.24F, -0.1F}, pose.pelvis + Vec3(14, 0, 0)).Lean(26).Head(40, 25);
}

Motion Cower(const Pose& pose) {
  // A flinch of 0.12 s followed by a slow return over the rest of the 1.2 s.
  return Tremble(Keys({{0, pose}, {0.12F, pose.Shift({0, -0.05F, -0.04F}).Lean(6, 12, 6), Out}, {1.2F, pose}}), 1.5F,
                 7);
}

// Fires at 0.1 s, then holds the aim for the rest of `seconds`.
Clip Volley(std::string name, const Pose& aimed, const Pose& kicked, float seconds) {
  // Two equal keys hold the aim still until the shot. `seconds` must be above 0.5 to keep the keys
  // in order.
  const Motion motion = Keys({{0, aimed}, {0.1F, aimed}, {0.16F, kicked, OutCubic}, {0.5F, aimed}, {seconds, aimed}});
  return Loop(std::move(name), motion, {{"AttackEvent", 0.1F}});
}

// `name` is the prefix of the six clips, as in "pistolWatch". Watch ends on `aimed`, the pose on
// which the volley starts.
void AddAlly(Clips& clips, const std::string& name, const Pose& lowered, const Pose& aimed, const Pose& kicked) {
  // Hips replaces the stance's own offset and turn, and the feet go back to their default width
  // and yaw, which Stride keeps.
  const Pose marching = lowered.Hips({0, -0.04F, 0}, {3, 4, 0}).Feet(Pose().leftFoot, Pose().rightFoot);
  clips.push_back(Once(name + "Watch", Keys({{0, lowered}, {0.3F, lowered.Head(0, -12)}, {0.8F, aimed}})));
  clips.push_back(Volley(name + "Volley", aimed, kicked, 1.2F));
  clips.push_back(Loop(name + "Walk", Stride(marching, kWalk)));
  clips.push_back(Loop(name + "Run", Stride(marching.Lean(6), kRun)));
  clips.push_back(Loop(name + "Pant", Idle(lowered.Shift({0, -0.04F, 0}).Lean(16), 0.7F, 3)));
  clips.push_back(Loop(name + "Cower", Cower(Ducked(lowered).Jolt({0, 0.12F, 0}, {-55, -15, 0}))));
}

}  // namespace

Clips PeopleClips() {
  const Pose fleeing = Nervous().Chest(14).Hands(Free({0.05F, -0.29F, 0.14F}, 0, 10, 0.8F));
  const Hand shield = Free({-0.1F, 0.1F, 0.26F}, 20, 60, 0.5F).Elbow({0.5F, -0.6F, 0.6F});
  Clips clips = {
      Once("lookAbout", LookAbout()),
      Once("callForHelp", CallForHelp(), {{"HelpEvent", 0.35F}}),
      Loop("walk", Stride(Pose().Shift({0, -0.016F, 0}).Chest(5), kWalk)),
      Loop("run", Stride(fleeing, kRun)),
      Loop("pant", Idle(Winded(), 0.66F, 4)),
      Loop("cower", Cower(Ducked(Nervous()).Hands(shield)), {{"HelpEvent", 0.15F}}),
  };
  AddAlly(clips, "pistol", PistolLowered(), PistolAimed(),
          PistolAimed().Lean(-3).Jolt({0, 0.04F, -0.05F}, {-22, 0, 0}));
  AddAlly(clips, "rifle", GunLowered(), GunAimed(), GunAimed().Lean(-5, 3).Jolt({0, 0, -0.04F}, {-5, 0, 0}));
  return clips;
}

}  // namespace forge

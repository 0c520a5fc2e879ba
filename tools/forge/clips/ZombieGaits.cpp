/*
 * Builds the looping clips a zombie moves with: walks at several speeds, then a jog, a hobble and
 * two sprints. A pose gives the posture and a Gait the numbers of the step; Stride combines them
 * and Loop takes the result with its name. ZombieGaitClips owns the list, and the helpers append
 * to it in call order.
 */
#include <fmt/core.h>

#include "clips/Gait.h"
#include "clips/Repertoire.h"
#include "clips/Stances.h"

namespace forge {
namespace {

// The game plays a walk faster for a faster zombie, but not in proportion: WalkSpeed goes from 1 at 0.2 m/s to 2 at
// 1.5 m/s. So a walk comes in several lengths of step, which the controller blends by that same parameter.
void AddWalk(Clips& clips, const std::string& name, const Pose& posture, Gait gait, const std::vector<float>& speeds) {
  for (const float speed : speeds) {
    // At 0.8 m/s this is about 1.46, so the step is made for 0.55 m/s and covers 0.8 once played
    // 1.46 times faster.
    const float walkSpeed = 1 + (speed - 0.2F) / 1.3F;
    gait.speed = speed / walkSpeed;
    // One decimal is kept, so 1 gives "stalk1.0", and speeds that round alike would share a name.
    clips.push_back(Loop(fmt::format("{}{:.1f}", name, speed), Stride(posture, gait)));
  }
}

Pose Sprinting() {
  return Hunched().Hips({0, -0.1F, 0.04F}, {22, 0, 0}).Feet({{-0.1F, 0, 0}, 0, -5}, {{0.1F, 0, 0}, 0, 5});
}

void AddRuns(Clips& clips) {
  const Pose flopping = Hunched().Chest(36, 6, 10).Head(8, -10, -22);
  const Gait jog{.speed = 1.9F, .seconds = 0.8F, .duty = 0.46F, .lift = 0.15F, .bob = 0.03F, .twist = 9, .roll = 7};
  Gait hobble = jog;
  hobble.limp = 0.45F;
  hobble.swing = 0.26F;
  clips.push_back(Loop("jog", Stride(Grasping(), jog)));
  clips.push_back(Loop("hobble", Stride(flopping, hobble)));

  const Pose pumping = Sprinting().Chest(40).Head(-6, 0, 8).Hands(Free({0.12F, -0.36F, 0.08F}, 15, 50, 0.5F));
  const Pose lunging = Sprinting().Chest(44, 0, -6).Head(-10, 0, -12);
  Gait sprint{.speed = 4.2F, .seconds = 0.6F, .duty = 0.3F, .lift = 0.33F, .bob = 0.035F, .twist = 13, .roll = 5};
  clips.push_back(
      Loop("lunge", Stride(lunging.Hands(Claw({0.1F, -0.04F, 0.5F}), Claw({0.14F, -0.12F, 0.44F})), sprint)));
  // Set after the lunge is built, so that the lunge keeps the default swing.
  sprint.swing = 0.5F;
  clips.push_back(Loop("sprint", Stride(pumping, sprint)));
}

}  // namespace

Clips ZombieGaitClips() {
  // Mirroring comes first, so the chest, head and right hand set after it are not flipped.
  const Pose lopsided = Mirrored(Hunched()).Chest(24, 14, 13).Head(10, -8, -26).Right(Claw({-0.02F, -0.14F, 0.46F}));
  const Pose eager = Grasping().Chest(32, 0, 3);
  const Gait drag{.seconds = 1.7F, .duty = 0.62F, .sway = 0.045F, .roll = 4, .limp = 1};
  const Gait reel{.seconds = 1.8F, .duty = 0.65F, .lift = 0.05F, .sway = 0.06F, .twist = 8, .roll = 7, .limp = -0.7F};
  const Gait stalk{.seconds = 1.7F, .lift = 0.09F, .sway = 0.04F, .twist = 8, .roll = 5, .swing = 0.06F, .limp = 0.5F};

  Clips clips;
  AddWalk(clips, "drag", Hunched(), drag, {0.2F, 0.5F, 0.8F});
  AddWalk(clips, "reel", lopsided, reel, {0.2F, 0.5F, 0.8F});
  AddWalk(clips, "stalk", eager, stalk, {0.8F, 1, 1.4F});
  AddWalk(clips, "lumber", Hunched().Chest(22, 6, 5).Head(6, 0, -12).Hands(Claw({0.24F, -0.42F, 0.18F})), reel, {1});
  AddRuns(clips);
  return clips;
}

}  // namespace forge

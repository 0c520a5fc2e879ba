/*
 * Makes the clips of five characters who pose with their guns, four clips for each, and one more
 * for a sniper. Characters() pairs a name with two poses, and ShowcaseClips builds a loop on each
 * pose and a single-play clip that ends in it. "Entrance" thus leads into "AtEase" and "Sweep"
 * into "Alert" without a jump in the underlying pose. Clip names are the character's name plus
 * these suffixes.
 */
#include "clips/Repertoire.h"
#include "clips/Stances.h"

namespace forge {
namespace {

struct Character {
  std::string name;
  Pose atEase;
  Pose alert;
};

// The weight on the right leg, or on the left for a negative `amount`.
Pose Relaxed(float amount) {
  // The foot without the weight goes ahead: 0.6 moves the hips 0.03 to the right and the left foot
  // 0.042 forward, and a negative amount swaps both.
  const float ahead = 0.07F * amount;
  return Pose()
      .Hips({0.05F * amount, -0.025F, 0}, {0, 6 * amount, 5 * amount})
      .Feet({{-0.16F, 0, ahead}, 0, -16}, {{0.16F, 0, -ahead}, 0, 16})
      .Chest(-2, 4 * amount, -4 * amount)
      .Head(0, -6 * amount, 2 * amount)
      .Right(TriggerHand());
}

Pose Planted() {
  return Relaxed(0).Shift({0, -0.02F, 0}).Feet({{-0.24F, 0, 0.03F}, 0, -18}, {{0.24F, 0, -0.03F}, 0, 18});
}

// Measured in the figure's space and not mirrored, so the left hand needs a negative `x`.
Hand OnHip(float x) { return Placed({x, 1.03F, 0.06F}, {0.4F, -0.6F, 0.7F}, kRight, 0.3F).Elbow({1, 0, -0.4F}); }

// The feet keep their places while the hips sink, so the rig bends the knees to make up for it.
Pose Crouched(const Pose& pose) { return pose.Shift({0, -0.07F, 0}).Lean(7); }

// A pitch of -80 stands the barrel nearly upright; -152 carries it past upright, to point up and
// back over the shoulder. Left hands on the fore-end follow the weapon, while the others are set
// apart from it.
std::vector<Character> Characters() {
  const Pose patrol = Relaxed(0.6F).Weapon({-0.07F, -0.3F, 0.22F}, {27, -62, 0}).Left(ForeEndHand());
  const Pose skyward = Relaxed(-1.2F).Weapon({0.15F, -0.14F, 0.22F}, {-80, 30, 0}).Left(OnHip(-0.21F));
  const Pose overShoulder = Planted().Chest(-5, 8, 2).Head(-7, -8).Weapon({0.09F, 0.08F, 0.27F}, {-152, -16, 0});
  const Pose portArms = Planted().Weapon({-0.04F, -0.34F, 0.24F}, {-38, -72, 0}).Left(ForeEndHand());
  const Pose trailing = Relaxed(1).Head(5, -14).Weapon({0.1F, -0.56F, 0.14F}, {48, 8, 0});
  return {
      {"John", patrol, GunLowered()},
      {"Alice", skyward, GunRaised().Shift({-0.02F, 0, 0}).Head(0, -8, 5)},
      {"Carter", overShoulder.Left(Free({0.12F, -0.5F, 0.06F}, 5, 20, 1)),
       GunLowered().Lean(0, 8).Weapon({0.02F, -0.2F, 0.32F}, {10, -24, 0})},
      {"Hawkins", portArms, Crouched(GunLowered())},
      {"Blake", trailing.Left(OnHip(-0.13F)), Crouched(GunRaised())},
  };
}

// Looks the gun over, then settles into `pose`.
Motion Entrance(const Pose& pose) {
  const Pose checking = pose.Chest(7, 12)
                            .Head(22, -10, 4)
                            .Weapon({-0.05F, -0.27F, 0.3F}, {-22, -52, -25})
                            .Hands(ForeEndHand(), TriggerHand());
  // Starts with the gun jolted out of the checking pose and ends exactly on `pose`; the key at
  // 1.15 dips slightly below it first.
  return Keys({{0, checking.Jolt({0, -0.08F, -0.05F}, {40, 0, 25})},
               {0.35F, checking, Ease::OutBack},
               {0.7F, checking.Head(20, -18, 8).Jolt(kZero, {-3, 0, -16})},
               {1.15F, pose.Shift({0, -0.015F, 0}).Lean(-2)},
               {1.5F, pose}});
}

// Sweeps the street through the sights, then settles into `pose`.
Motion Sweep(const Pose& pose) {
  // The weapon's offset from the shoulder has to turn with its heading, or the gun would spin on
  // the spot. At -32 degrees the offset (0.05, -0.02, 0.36) becomes about (-0.15, -0.02, 0.33).
  const auto aimed = [](float yaw) {
    const Pose ahead = GunAimed();
    return ahead.Lean(0, yaw).Weapon(Euler(0, yaw, 0) * ahead.weaponAt, {0, yaw, 0});
  };
  // Between the two sweeps the aim drifts by one degree, from -32 to -33 and from -6 to -5, so the
  // figure does not freeze while it looks.
  return Keys({{0, GunLowered()},
               {0.3F, aimed(-32), Ease::Out},
               {0.45F, aimed(-33)},
               {0.95F, aimed(-6)},
               {1.1F, aimed(-5)},
               {1.6F, pose}});
}

}  // namespace

Clips ShowcaseClips() {
  Clips clips;
  for (const Character& character : Characters()) {
    clips.push_back(Loop(character.name + "AtEase", Idle(character.atEase, 3.6F, 1.4F)));
    clips.push_back(Once(character.name + "Entrance", Entrance(character.atEase)));
    clips.push_back(Loop(character.name + "Alert", Idle(character.alert, 2.8F, 1.4F)));
    clips.push_back(Once(character.name + "Sweep", Sweep(character.alert)));
  }
  clips.push_back(Loop("sniperAlert", Idle(GunRaised().Jolt({0, -0.02F, 0}, {6, -8, 0}), 3.2F, 1.2F)));
  return clips;
}

}  // namespace forge

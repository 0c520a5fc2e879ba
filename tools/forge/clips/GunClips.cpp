/*
 * Builds the long gun and pistol clips, mostly as timed key poses that are small changes to a few
 * shared stances. The one-shots end on the ready or aimed stance, and the idle loops start and end
 * exactly on their rest pose, so the two join without a jump. Hands on the weapon are given in its
 * space and follow its jolts, while a hand at the belt is placed in the figure's space; the blend
 * between keys converts. The leg loops come from Stride instead of keys. Event times are seconds
 * into the clip and sit close to particular keys, so retime both together.
 */
#include "clips/Gait.h"
#include "clips/Repertoire.h"
#include "clips/Stances.h"

namespace forge {
namespace {

using enum Ease;

// Scales one recoil shape: the chest and head rock back and turn while the gun jumps up and back.
// Force 3 gives a 6.6 degree lean and 6.6 cm of backward kick.
Pose Kicked(const Pose& pose, float force) {
  return pose.Lean(-2.2F * force, 1.5F * force)
      .Jolt(Vec3(0, 0.004F, -0.022F) * force, {-1.6F * force, 0, 0.8F * force});
}

// Held up and out to the right, where the camera behind the shoulder sees the hands at work.
Pose Presented() { return GunReady().Chest(4, 62, 3).Head(12, 42, -4).Weapon({0.25F, -0.12F, 0.25F}, {-32, 26, 12}); }

Hand AtMagazine(float below) {
  return OnWeapon({0, -0.05F - below, 0.13F}, {0.45F, 0.25F, 0.85F}, kRight).Elbow({0.2F, -1, 0});
}

// Fixed in the figure's space, so jolting the weapon does not drag this hand along.
Hand AtBelt() { return Placed({0.06F, 1.03F, 0.22F}, {0.7F, -0.4F, 0.5F}, {0.5F, 0.2F, -0.7F}, 0.7F); }

// `back` and `lift` follow the weapon's axes, so the hand keeps to the bolt however the gun is
// tilted.
Hand AtBolt(float back, float lift) {
  return OnWeapon({0.06F, 0.08F + lift, 0.03F - back}, {-0.15F, 0.6F, 0.8F}, -kRight, 0.7F).Elbow({0.3F, -1, -0.3F});
}

// Reaches the ready stance at 0.3 s with the gun still tilted and the body 2 degrees back, then
// settles on to it by 0.55 s.
Motion Draw() {
  return Keys({{0, GunLowered().Lean(5).Jolt({0, -0.06F, -0.03F}, {14, 0, 0})},
               {0.3F, GunReady().Lean(-2).Jolt({0.02F, 0.04F, 0}, {-9, 2, -8}), Out},
               {0.55F, GunReady()}});
}

Motion ChangeMagazine() {
  const Pose held = Presented();
  // The left hand pulls down 13 cm, goes to the belt, lingers there from 0.64 to 0.72 s, comes
  // back 10 cm below the seat and shoves up within 0.08 s. By 1.26 s it holds the fore-end again,
  // which leaves the right hand free to pull the bolt back 10 cm.
  return Keys({{0, GunReady()},
               {0.28F, held.Left(AtMagazine(0))},
               {0.42F, held.Left(AtMagazine(0.13F)).Jolt({0, -0.012F, 0}, {3, 0, 4}), InCubic},
               {0.64F, held.Left(AtBelt()).Lean(5, -3).Jolt({0, 0.015F, 0}, {-5, 0, -5}), Out},
               {0.72F, held.Left(AtBelt()).Lean(4, -3).Jolt({0, 0.015F, 0}, {-4, 0, -4})},
               {0.98F, held.Left(AtMagazine(0.1F))},
               {1.06F, held.Left(AtMagazine(-0.01F)).Lean(-2).Jolt({0, 0.035F, 0}, {-7, 0, -5}), In},
               {1.26F, held.Left(ForeEndHand()).Right(AtBolt(0, 0.01F)).Jolt({-0.04F, 0, 0}, {12, -6, 14})},
               {1.38F, held.Left(ForeEndHand()).Right(AtBolt(0.1F, 0.01F)).Jolt({-0.04F, 0, -0.02F}, {9, -4, 18}), In},
               {1.58F, GunReady().Jolt({0, 0, 0.015F}, {2, 0, 4})},
               {1.75F, GunReady()}});
}

Motion FireAndPump() {
  const Pose pumping = GunAimed().Jolt({0.01F, -0.015F, 0}, {-7, 1, -7});
  // The kick peaks at 0.055 s, and the stroke runs from 0.24 s back to 0.35 s and home at 0.47 s.
  // The clip's events at 0.26 and 0.48 s fall just after the keys that start and finish the
  // stroke.
  return Keys({{0, GunAimed()},
               {0.055F, Kicked(GunAimed(), 3).Jolt(kZero, {-7, 0, 0}), OutCubic},
               {0.24F, pumping},
               {0.35F, pumping.Left(ForeEndHand(0.17F)).Lean(-1, -2).Jolt({0, 0, -0.02F}, {-3, 0, -3}), In},
               {0.47F, GunAimed().Jolt({0, 0, 0.012F}, {1.5F, 0, 0})},
               {0.62F, GunAimed()}});
}

// The aim solver stays on meanwhile, so the gun rolls over but keeps pointing ahead.
Motion LoadShell() {
  // A larger `below` lowers the hand and a larger `z` moves it forward along the gun. Going from
  // (0.03, 0.06) to (0, 0.14) pushes the shell 3 cm up and 8 cm forward.
  const auto port = [](float below, float z) {
    return OnWeapon({0, 0.01F - below, z}, {0.5F, 0.45F, 0.7F}, {0.3F, 1, -0.4F}, 0.6F).Elbow({0.2F, -1, 0});
  };
  // Weapon replaces the placement from Presented, it does not add to it. The clip starts and ends
  // on this pose, so it can repeat for shell after shell.
  const Pose held = Presented().Weapon({0.22F, -0.14F, 0.3F}, {-5, 3, 50}).Left(port(0.07F, 0.1F));
  return Keys({{0, held},
               {0.18F, held.Left(AtBelt()).Lean(2.5F, -1)},
               {0.38F, held.Left(port(0.03F, 0.06F))},
               {0.47F, held.Left(port(0, 0.14F)).Jolt({0, 0.018F, 0.012F}, {-4, 0, -3}), In},
               {0.6F, held, Out}});
}

Motion WorkBolt() {
  const Pose held = GunReady().Chest(6, 56, 3).Head(12, 30, -6).Weapon({0.18F, -0.15F, 0.32F}, {-20, 18, 12});
  // The hand lifts 5 cm, draws back 11 cm, rests until 0.53 s, pushes home and only then turns
  // down. The lift stays at 0.05 through the whole stroke, which keeps the path along the gun
  // straight.
  return Keys({{0, GunReady()},
               {0.22F, held.Right(AtBolt(0, 0))},
               {0.32F, held.Right(AtBolt(0, 0.05F)).Jolt(kZero, {0, 0, 6}), In},
               {0.47F, held.Right(AtBolt(0.11F, 0.05F)).Lean(-2, 2).Jolt({0, 0, -0.015F}, {-3, 1, 7}), In},
               {0.53F, held.Right(AtBolt(0.11F, 0.05F)).Lean(-2, 2).Jolt(kZero, {-2, 1, 5})},
               {0.66F, held.Right(AtBolt(0, 0.05F)).Jolt({0, 0, 0.012F}, {2, 0, 4}), In},
               {0.75F, held.Right(AtBolt(0, 0)).Jolt(kZero, {1, 0, -4}), In},
               {1, GunReady()}});
}

// Only hips and legs are played. The pelvis hardly twists, because the barrel would swing with it.
Motion Advance(Gait gait, float crouch) {
  // `gait` is a copy, and a twist given by the caller is overridden here.
  gait.twist = 1.2F;
  return Stride(Braced().Shift({0, -crouch, 0}).Feet({{-0.09F, 0, 0}, 0, 0}, {{0.11F, 0, 0}, 0, 12}), gait);
}

Clip WalkLayer() {
  Clip clip = Loop("walkLegs", Advance({.speed = 0.33F, .seconds = 3.4F, .bob = 0.008F, .sway = 0.012F}, 0.02F));
  // Must be the pose that the layer plays over. Bake then stores each bone twice as far from it,
  // and half weight brings back the full stride.
  clip.halvedOver = Braced();
  return clip;
}

Motion Triumph() {
  // The left hand is not set, so it stays free and sways with the breathing in Idle, while the
  // right hand stays with the gun.
  const Pose proud = Pose()
                         .Hips({0.02F, -0.02F, 0}, {0, 8, 3})
                         .Feet({{-0.18F, 0, 0.08F}, 0, -14}, {{0.15F, 0, -0.04F}, 0, 18})
                         .Chest(-4, 10, -3)
                         .Head(-6, -8)
                         .Weapon({0.16F, -0.16F, 0.24F}, {-76, 20, 0})
                         .Right(TriggerHand());
  return Idle(proud, 3.2F);
}

}  // namespace

Clips GunClips() {
  const Motion raise = Keys({{0, GunReady()}, {0.2F, GunAimed(), OutBack}});
  const Pose aimed = GunAimed();
  return {
      Once("draw", Draw()),
      // The event is not in the loop, where it could turn the aim solver on while a reload is fading in.
      Once("settle", Keys({{0, GunReady()}, {0.15F, GunReady().Lean(1)}, {0.4F, GunReady()}}),
           {{"RifleStandEvent", 0.05F}}),
      Loop("ready", Idle(GunReady(), 3)),
      Once("raise", raise, {{"AimEvent", 0.1F}}),
      Loop("aim", Idle(aimed, 3.4F, 0.4F)),
      // One shot interval at AttackSpeed 1.
      Once("fire", Keys({{0, aimed}, {0.04F, Kicked(aimed, 1), OutCubic}, {0.2F, aimed}})),
      Once("reload", ChangeMagazine(), {{"ReloadEndEvent", 1.68F}}),
      Once("pump", FireAndPump(), {{"SetWeighEvent", 0.26F}, {"ShotgunPullboltEndEvent", 0.48F}}),
      Loop("loadShell", LoadShell(), {{"ShotgunReloadEvent", 0.47F}}),
      Once("sniperFire", Keys({{0, aimed}, {0.1F, Kicked(aimed, 3.5F), OutCubic}, {0.53F, aimed}})),
      // Its event comes after the 0.2 s in which a cross-fade to the bolt or the reload takes over.
      Once("lower", Keys({{0, aimed}, {0.3F, GunReady(), Out}}), {{"SniperBackEvent", 0.27F}}),
      Once("bolt", WorkBolt(), {{"SniperPullboltEndEvent", 0.97F}}),
      Loop("triumph", Triumph()),
      WalkLayer(),
      Loop("runLegs", Advance({.speed = 2.85F, .seconds = 0.66F, .duty = 0.38F, .lift = 0.2F, .bob = 0.02F}, 0.03F)),
  };
}

Clips PistolClips() {
  const Pose aimed = PistolAimed();
  // Brings the gun in close for the reload; only the head and the weapon differ from the aimed
  // stance.
  const Pose close = aimed.Head(16, 12).Weapon({0.02F, -0.06F, 0.33F}, {-35, -12, -20});
  // `below` again runs down the weapon: from 0.1 to 0 the hand rises 10 cm in the last 0.1 s
  // before the key at 1 s.
  const auto butt = [](float below) { return OnWeapon({0, -0.07F - below, -0.01F}, {0.7F, 0, 0.7F}, kUp, 0.4F); };
  const Motion reload = Keys({{0, aimed},
                              {0.25F, close.Left(butt(0.05F))},
                              {0.55F, close.Left(AtBelt()).Lean(4)},
                              {0.9F, close.Left(butt(0.1F))},
                              {1, close.Left(butt(0)).Jolt({0, 0.03F, 0}, {-8, 0, 0}), In},
                              {1.4F, aimed}});
  // Lean and Jolt add to the aimed pose, so a change to that stance carries over to the recoil.
  const Pose kicked = aimed.Lean(-2).Jolt({0, 0.035F, -0.05F}, {-20, 0, 0});
  return {
      Loop("pistolStand", Idle(PistolLowered(), 3)),
      Loop("pistolAim", Idle(aimed, 3.4F, 0.4F)),
      Once("pistolFire", Keys({{0, aimed}, {0.05F, kicked, OutCubic}, {0.3F, aimed}})),
      Once("pistolReload", reload, {{"ReloadEndEvent", 1.34F}}),
  };
}

}  // namespace forge

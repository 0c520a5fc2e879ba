/*
 * Builds the weapon and handling sounds out of noise, thumps, bursts and rings, and lists them for
 * the recorder. Report, Street, Clack and Slide make building blocks that the named sounds scale
 * with `*`, delay with `At` and layer with `+`. Weapons stores the makers themselves, so no sound
 * is computed until a caller runs an entry's function.
 */
#include "sound/Catalogue.h"

namespace forge {
namespace {

// The guns fill this by position, as in Report({3200, 820, 95, 0.028, 3}), so reordering the
// fields would change every shot without an error.
struct Shot {
  double crack;  // the pitch of the muzzle's snap
  double bark;   // and of the barrel
  double chest;  // and of the blow that is felt
  // The time scale of the whole shot: the rifle's 0.028 gives 0.196 of hiss, decaying over 0.028,
  // and a thump of 0.0252.
  double lag;
  double drive;
};

Wave Report(Shot shot) {
  const Wave gas = Hiss(shot.lag * 7).LowPass(Glide(shot.crack * 1.4, shot.bark, shot.lag / 2)).Decay(shot.lag);
  const Wave blow = Thump(shot.chest * 3, shot.chest, shot.lag * 0.9);
  // The gas is normalised first, so that its filter and decay do not alter its balance against the
  // burst and the blow.
  const Wave body = gas.Normalized() + Burst(shot.bark, 2.5, shot.lag) + blow * 0.6;
  // The last burst joins after the drive and the low-pass, so neither of them dulls the snap.
  return body.Drive(shot.drive).LowPass(shot.crack * 1.8) + Burst(shot.crack, 0.6, 0.004) * 0.9;
}

// What the street gives back. It has no bass, so that a burst of shots does not pile up into a drone.
Wave Street(double lag) {
  const Wave wash = Hiss(lag * 6).BandPass(Glide(1700, 420, lag * 1.5), 0.8).LowPass(3500).HighPass(220);
  // Normalised last, so the factor at each call, such as 0.14 for the rifle, alone sets the share
  // of the street whatever the lag.
  return (wash * Wander(17, 0.5)).Decay(lag).Fade(0.03, lag).Normalized();
}

Wave Clack(double hertz) { return Metal(hertz, 0.014) * 0.7 + Burst(hertz, 1.5, 0.012) + Wood(hertz / 4) * 0.5; }

// The order of `from` and `to` decides whether the pitch rises or falls.
Wave Slide(double seconds, double from, double to) {
  return Whoosh(seconds, {{0, from}, {seconds, to}}, 4) * Wander(160, 0.7) * 0.3;
}

Wave Rifle() { return Report({3200, 820, 95, 0.028, 3}) + Clack(2100).At(0.045) * 0.12 + Street(0.1) * 0.14; }

Wave MachinePistol() {
  return Report({4600, 1350, 135, 0.019, 2.5}) + Clack(3000).At(0.03) * 0.17 + Street(0.07) * 0.11;
}

Wave Shotgun() { return Report({2200, 430, 62, 0.075, 4.5}) + Street(0.22) * 0.24; }

Wave SniperRifle() {
  return Report({5200, 950, 78, 0.05, 4}).Echo(0.21, 0.14) + Metal(1750, 0.07) * 0.07 + Street(0.33) * 0.22;
}

Wave HeavySniperRifle() {
  return Report({3600, 520, 50, 0.09, 5.5}).Echo(0.29, 0.17) + Metal(640, 0.13) * 0.12 + Street(0.45) * 0.26;
}

Wave HeavyGun() {
  return Report({2500, 540, 72, 0.033, 4.5}) + Metal(880, 0.03) * 0.2 + Clack(1400).At(0.05) * 0.16 +
         Street(0.1) * 0.14;
}

// The low-pass and the echo act on the report alone; the street is added after them.
Wave AllyShot() { return Report({2800, 1050, 150, 0.02, 2}).LowPass(4200).Echo(0.11, 0.2) + Street(0.14) * 0.18; }

Wave Rocket() {
  // `*` binds before `+`, so the wander flutters the hiss and leaves the crackle steady.
  const Wave motor =
      Hiss(1.4).BandPass(Glide(2800, 450, 0.45), 1.2) * Wander(70, 0.6) + Crackle(1.4, 500).LowPass(3000);
  return Report({1500, 330, 58, 0.06, 3}) + motor.Decay(0.4).Fade(0.05, 0.3).Drive(2) * 0.6;
}

// Timed to the hands of the clip that changes the magazine.
Wave Reload() {
  const Wave pouch = Whoosh(0.22, 1400, 0.8) * Wander(60, 0.8) * 0.08;
  const Wave out = Clack(2300) * 0.5 + Slide(0.16, 1500, 900).At(0.03);
  const Wave in = Slide(0.1, 900, 1700) + (Clack(1300) + Thump(260, 130, 0.02) * 0.6).At(0.09);
  const Wave bolt =
      Slide(0.11, 1600, 3000) + Clack(2700).At(0.1) * 0.6 + (Clack(1700) + Metal(2500, 0.04) * 0.3).At(0.24);
  // Delays add up: the bolt starts at 1.26 and its last clack is 0.24 into it, so that one falls
  // at 1.5. The room comes last and covers all the parts alike.
  return (Slide(0.25, 600, 1200) * 0.6 + Clack(2900) * 0.2 + out.At(0.28) + pouch.At(0.58) + in.At(0.96) +
          bolt.At(1.26))
      .Room(0.3, 0.1);
}

Wave InsertShell() {
  return (Slide(0.09, 1100, 2200) + Wood(520).At(0.07) * 0.8 + Clack(2400).At(0.12) * 0.7).Room(0.25, 0.1);
}

Wave Pump() {
  const Wave back = Slide(0.09, 900, 2100) * 2 + Clack(1750).At(0.075) * 0.8;
  // The return stroke starts at 0.15, so its clack falls at 0.22.
  return (back + (Slide(0.08, 2000, 1000) * 2 + Clack(1150).At(0.07)).At(0.15)).Room(0.3, 0.12);
}

Wave DryFire() { return (Clack(3100) * 0.4 + Clack(1900).At(0.045)).Room(0.2, 0.08); }

Wave Scope() {
  return Whoosh(0.24, {{0, 500}, {0.24, 1700}}) * 0.4 + Clack(3300).At(0.12) * 0.2 + Clack(2500).At(0.18) * 0.4;
}

Wave PullPin() { return Clack(2000) + Slide(0.12, 2500, 4200).At(0.05) + Metal(3100, 0.08).At(0.16) * 0.6; }

Wave BatSwing() {
  return Whoosh(0.32, {{0, 250}, {0.17, 1100}, {0.32, 300}}, 3) +
         Whoosh(0.3, {{0, 120}, {0.17, 260}, {0.3, 110}}) * 0.5;
}

// Each bounce is lower and comes sooner than the last.
Wave Casing(double hertz) {
  Wave wave;
  double time = 0;
  // Gives three to six bounces: factors near 0.5 leave heights 1, 0.5 and 0.25, while factors near
  // 0.7 keep the height above 0.15 for six.
  for (double height = 1; height > 0.15; height *= Roll(0.5, 0.7)) {
    wave.Add(Ring(hertz, {{1, Roll(0.3, 1), 0.025}, {1.58, Roll(0.3, 1), 0.02}, {2.71, Roll(0.2, 0.6), 0.012}}), time,
             height);
    wave.Add(Burst(5000, 1, 0.002), time, height / 2);
    // Scaled by the bounce just added: 0.07 to 0.17 after the first, half of that once the height
    // is 0.5.
    time += Roll(0.07, 0.17) * height;
  }
  return wave;
}

}  // namespace

std::vector<Effect> Weapons() {
  // A name is both the name of the WAV file and the source of its random seed, so it must be
  // unique, and renaming an entry that uses random numbers changes its sound too.
  std::vector<Effect> effects = {
      {"手枪1", Rifle, -16},
      {"冲锋枪2", MachinePistol, -17.5},
      {"shotgun_fire", Shotgun, -12},
      {"狙击1", SniperRifle, -12.5},
      {"狙击2", HeavySniperRifle, -11},
      {"PlasmaRifle_1p_01", HeavyGun, -15.5},
      {"AllyShot", AllyShot, -20},
      {"rocket_fire", Rocket, -13},
      {"狙击枪上膛", Reload, -23},
      {"shotgun reload insert", InsertShell, -24},
      {"shotgun pump", Pump, -22},
      {"无法射击时", DryFire, -25},
      {"开镜", Scope, -25},
      {"GrenadeChekout", PullPin, -23},
      {"BatSwing", BatSwing, -18},
  };
  for (int i = 1; i <= 5; ++i) {
    // `i` is captured by value because the function runs after the loop has ended. The pitches go
    // from 3420 to 4500.
    effects.push_back({"casing-sound-" + std::to_string(i), [i] { return Casing(3150 + 270 * i); }, -35});
  }
  return effects;
}

}  // namespace forge

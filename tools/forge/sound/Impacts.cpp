/*
 * Synthesises explosions and bullet hits, and lists them with their loudness. Small builders
 * supply the shared parts: Gravel makes debris, Clatter scatters pieces and Blast is the body of
 * the three explosions. The recipes mix these at fixed offsets and weights, mostly with drive or
 * room on the sum. The random rolls happen while a recipe runs, not when the list is built.
 */
#include "sound/Catalogue.h"

namespace forge {
namespace {

// The grains thin out from 900 towards 25 while the whole decays. Normalizing at the end lets
// callers set the level by their own factor, whatever the length.
Wave Gravel(double seconds, double hertz) {
  return Crackle(seconds, Glide(900, 25, seconds / 4))
      .BandPass(Wander(90, 0.6) * hertz, 2.5)
      .Decay(seconds / 2.5)
      .Normalized();
}

// Pieces that come down one after another.
Wave Clatter(int pieces, double seconds, const std::function<Wave()>& piece) {
  Wave wave;
  for (int i = 0; i < pieces; ++i) {
    // Each piece falls at random within its own slot, so they stay in order without a steady beat.
    // Of 7 pieces over 1.1 s, the fourth lands between 0.47 and 0.63 s. Later ones are quieter,
    // but the factor stays above 0.
    const double share = (i + Roll(0, 1)) / pieces;
    wave.Add(piece(), share * seconds, (1.1 - share) * Roll(0.5, 1));
  }
  return wave;
}

// The lag scales the times and the depth scales the low pitches: a lag of 0.24 gives 1.44 s of
// fire, 1.68 s of rumble and 1.2 s of gravel.
Wave Blast(double lag, double depth) {
  const Wave fire = Hiss(lag * 6).LowPass(Glide(3800, depth * 6, lag * 0.45)) * Wander(28, 0.55);
  const Wave rumble = Hiss(lag * 7).LowPass(depth * 3).Decay(lag * 1.5).Normalized();
  const Wave front = Burst(1800, 0.5, 0.015) + Thump(depth * 4, depth, lag * 0.5) * 0.6;
  // Fire and rumble are normalized first, so their weights hold for any lag and depth.
  const Wave whole = front + fire.Decay(lag).Normalized() * 1.3 + rumble * 0.5;
  return (whole.Drive(3.5) + Gravel(lag * 5, 2100).At(0.2) * 0.17).Room(1.2, 0.16);
}

Wave Grenade() { return Blast(0.24, 55) + Whoosh(0.35, Glide(6000, 2200, 0.2), 12).At(0.04) * 0.1; }

// A shorter, higher blast follows 0.11 s behind the main one.
Wave RocketBlast() { return Blast(0.36, 44) + Blast(0.2, 62).At(0.11) * 0.4; }

Wave Barrel() {
  const Wave scrap = Clatter(7, 1.1, [] { return Metal(Roll(350, 1100), 0.06); });
  return Blast(0.3, 48) + Metal(165, 0.25) * 0.5 + Whoosh(1.3, Glide(900, 280, 0.6)) * 0.3 + scrap.At(0.5) * 0.2;
}

Wave Dirt() { return Burst(1300, 0.7, 0.014) + Thump(300, 120, 0.016) * 0.6 + Gravel(0.3, 3000).At(0.015) * 0.4; }

Wave Flesh() { return (Burst(1100, 0.9, 0.012) + Thump(250, 95, 0.025) * 0.8 + Squelch(0.14).At(0.01) * 0.5).Drive(2); }

Wave Headshot() {
  const Wave crunch = (Wood(760) + Gravel(0.09, 2400) + Thump(280, 70, 0.05) * 0.8).Drive(2.5);
  return crunch + Squelch(0.42).At(0.025) * 0.6 + Burst(3200, 0.8, 0.07) * 0.2;
}

Wave Helmet() {
  const Wave ricochet = Whoosh(0.35, Glide(4600, 1700, 0.2), 25) * 0.2;
  return (Metal(1080, 0.11) + Wood(430) * 0.6 + ricochet).Room(0.5, 0.15);
}

Wave BarrierHit() {
  return (Wood(165) + Wood(290).At(0.008) * 0.7 + Thump(160, 70, 0.045) * 0.6 + Gravel(0.2, 1500) * 0.4 +
          Metal(610, 0.05).At(0.04) * 0.15)
      .Drive(2)
      .Room(0.5, 0.15);
}

Wave BarrierFall() {
  // The lambda rolls a new pitch for each of the 13 planks.
  const Wave planks = Clatter(13, 0.9, [] { return Wood(Roll(130, 480)); });
  return (BarrierHit() + Gravel(0.6, 1700) * 0.8 + planks.At(0.12) + Thump(130, 55, 0.09).At(0.33) * 0.6)
      .Room(0.8, 0.15);
}

// A hit is played in the same frame as its shot. Coming a moment late, it is heard instead of adding to the shot's
// peak.
std::function<Wave()> AfterTheShot(Wave (*hit)()) {
  // Returns a recipe and does not run it, so the dice are rolled when the sound is made.
  return [hit] { return hit().At(0.04); };
}

}  // namespace

std::vector<Effect> Impacts() {
  return {
      {"GrenadeExplosion", Grenade, -10.5},
      {"rocket_explosion", RocketBlast, -10},
      {"BarrelExplosion", Barrel, -10},
      {"dirt_impact04", AfterTheShot(Dirt), -24},
      {"flesh_impact01", AfterTheShot(Flesh), -23},
      {"有点想爆头", AfterTheShot(Headshot), -16},
      {"打头盔", AfterTheShot(Helmet), -18},
      {"BarrierHit", BarrierHit, -19},
      {"BarrierFall", BarrierFall, -15},
  };
}

}  // namespace forge

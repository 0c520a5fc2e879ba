/*
 * Synthesises the background sounds from noise, saws and thumps, and lists them with their
 * loudness. The three that loop are rendered kOverlap seconds longer than their period, and
 * Spliced takes the same overlap to join the end to the start. BulletTime plays once, so it is cut
 * and faded instead.
 */
#include <cmath>

#include "sound/Catalogue.h"

namespace forge {
namespace {

constexpr double kOverlap = 0.5;

Wave Helicopter() {
  constexpr double kSeconds = 4;
  constexpr int kBlades = 48;
  Wave rotor;
  for (int blade = 0; blade < kBlades; ++blade) {
    // Made anew for each blade, so that no two slaps share the same noise.
    const Wave slap = Thump(135, 62, 0.022) * 0.8 + Burst(380, 0.9, 0.02) + Burst(1400, 0.7, 0.012) * 0.3;
    // 48 slaps in 4 s are 12 a second. The half step puts the first at 0.042 s, clear of the seam,
    // and each fourth one is louder.
    rotor.Add(slap, kSeconds * (blade + 0.5) / kBlades, blade % 4 == 0 ? 1 : 0.8);
  }
  const double length = kSeconds + kOverlap;
  const Wave turbine =
      Hiss(length).BandPass(Wander(2, 0.01) * 3100, 40) * 0.5 + Saws(length, 196, 0.01).LowPass(900) * 0.035;
  // Swells at 48 / 4 = 12 Hz, in step with the slaps, and a whole number of times in the loop.
  const Wave wash = Hiss(length).LowPass(700) * Wobble(kBlades / kSeconds, 0.5) * 0.55;
  return rotor.HighPass(35).Wrapped(kSeconds) + (turbine + wash).Spliced(kOverlap);
}

Wave Rain() {
  constexpr double kLength = 7 + kOverlap;
  const Wave sheet = Hiss(kLength).BandPass(2400, 0.4).LowPass(6000) * Wander(0.8, 0.2) * 0.13;
  const Wave patter = Crackle(kLength, 700).BandPass(Wander(300, 0.6) * 3600, 2);
  const Wave drips = Crackle(kLength, 22).BandPass(Wander(20, 0.5) * 1700, 18) * 22;
  return (sheet + patter + drips + Hiss(kLength).LowPass(260) * 0.3).Spliced(kOverlap);
}

Wave ElectricField() {
  constexpr double kLength = 3 + kOverlap;
  const Wave hum = Saws(kLength, 100, 0.01).LowPass(Wander(9, 0.6) * 900, 3) * 0.2;
  // The wander stays within 0 and 2, so the base stays within 0 and 1. The fourth power keeps the
  // arcs faint between peaks: 2 gives 1, but 1 gives just 0.06.
  const Curve flicker([wander = Wander(13, 1)](double time) { return std::pow(wander(time) / 2, 4); });
  const Wave arcs = (Saw(kLength, Wander(40, 0.5) * 130).HighPass(1500) + Hiss(kLength).BandPass(4200) * 0.6) * flicker;
  return (hum + arcs + Crackle(kLength, 90).BandPass(3000) * 2.5).Spliced(kOverlap);
}

// Time drags to a halt, the bullet spins past two heartbeats, and time rushes back.
Wave BulletTime() {
  const Wave halt =
      Thump(240, 42, 0.35) * 0.7 + Saws(2, Glide(330, 48, 0.35), 0.02).LowPass(Glide(3000, 200, 0.4)).Decay(0.6) * 0.4;
  const Wave flight = Whoosh(4.2, {{0, 1500}, {1.6, 480}, {4.2, 1100}}, 4) * Wobble(9, 0.45) * 0.45;
  const Wave heart = (Thump(105, 52, 0.06) + Thump(120, 60, 0.045).At(0.24) * 0.7).Drive(2) * 0.6;
  // A dying noise played backwards, so it swells. It starts at 2.9 s and lasts 1.3 s, which ends
  // it before the cut at 4.5 s.
  const Wave rush = Hiss(1.3).BandPass(Glide(3800, 400, 0.4), 1.2).Decay(0.35).Reversed().Normalized() * 0.5;
  return (halt + flight + heart.At(1.2) + heart.At(2.3) + rush.At(2.9)).Room(1.5, 0.3).Cut(4.5).Fade(0.002, 0.2);
}

}  // namespace

std::vector<Effect> Ambiences() {
  return {
      {"Helicopter", Helicopter, -22, kLoops},
      {"Rain", Rain, -30, kLoops},
      {"ElectricField", ElectricField, -21, kLoops},
      {"BulletTime", BulletTime, -15},
  };
}

}  // namespace forge

/*
 * Generates the raw sounds that effects are made of: noise, oscillators, struck bodies and a
 * voice. Sine and Saw run through Oscillate, Ring sums decaying sines, and the small events mix
 * Ring or Hiss with filters and envelopes. Voice sends two saws and breath noise through bands
 * that follow a list of vowels. Noise, ticks and a saw's starting phase are rolled anew, so two
 * calls with the same arguments can differ.
 */
#include "sound/Sources.h"

#include <algorithm>
#include <cmath>

namespace forge {
namespace {

// After so many lags a decay is 50 dB down.
constexpr double kLags = 6;

// `shape` gets the phase, 0..1, and the step that it has just taken.
template <class Shape>
Wave Oscillate(double seconds, const Curve& hertz, double phase, Shape shape) {
  return Wave::Of(seconds, [&](double time) {
    const double step = hertz(time) / kRate;
    // Adding up steps keeps the wave unbroken while its pitch changes. One subtraction is enough
    // as long as the pitch stays below kRate.
    phase += step;
    if (phase >= 1) phase -= 1;
    return shape(phase, step);
  });
}

Curve Formant(double seconds, const std::vector<Vowel>& vowels, double Vowel::*which) {
  // Copies its arguments, because the curve is read after this function has returned. With three
  // vowels over 1 s, 0.75 s gives place 1.5, halfway between the second and the third. At least
  // one vowel is needed.
  return Curve([=](double time) {
    const double place = time / seconds * double(vowels.size() - 1);
    const size_t next = std::min(size_t(place) + 1, vowels.size() - 1);
    return std::lerp(vowels[size_t(place)].*which, vowels[next].*which, place - std::floor(place));
  });
}

}  // namespace

double Hertz(int note) { return 440 * std::exp2((note - 69) / 12.0); }

Wave Hiss(double seconds) {
  return Wave::Of(seconds, [](double) { return Roll(-1, 1); });
}

Wave Sine(double seconds, const Curve& hertz) {
  return Oscillate(seconds, hertz, 0, [](double phase, double) { return std::sin(kTurn * phase); });
}

// Its jump is rounded over two samples, against aliasing.
Wave Saw(double seconds, const Curve& hertz) {
  return Oscillate(seconds, hertz, Roll(0, 1), [](double phase, double step) {
    // Above zero only within one step after the jump, as `before` is within one step ahead of it.
    // At phase 0 the plain saw's -1 becomes 0, the middle of the jump.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
  });
}

Wave Saws(double seconds, const Curve& hertz, double detune) {
  // The unequal offsets keep the beats from falling together: at 100 Hz and a detune of 0.01 the
  // saws lie at 100, 101 and 99.2 Hz.
  return Saw(seconds, hertz) + (Saw(seconds, hertz * (1 + detune)) + Saw(seconds, hertz * (1 - 0.8 * detune))) * 0.6;
}

Wave Crackle(double seconds, const Curve& rate) {
  // Each sample has a chance of rate / kRate to be a tick, so 420 a second is about one sample in
  // 76.
  return Wave::Of(seconds, [&](double time) { return Roll(0, kRate) < rate(time) ? Roll(-1, 1) : 0; });
}

Wave Ring(double hertz, std::initializer_list<Mode> modes) {
  Wave wave;
  for (const Mode& mode : modes) {
    const double pitch = hertz * mode.ratio;
    // Leaves out modes from 14400 Hz up, close to the limit of what kRate can hold. Metal at 4300
    // Hz thus loses its two highest modes.
    if (pitch < 0.45 * kRate) wave.Add(Sine(mode.lag * kLags, pitch).Decay(mode.lag), 0, mode.gain);
  }
  return wave.Normalized();
}

Wave Burst(double hertz, double q, double lag) { return Hiss(lag * kLags).BandPass(hertz, q).Decay(lag).Normalized(); }

// The pitch glides with a third of the loudness's lag, so it has mostly settled while the body
// still sounds.
Wave Thump(double from, double to, double lag) { return Sine(lag * kLags, Glide(from, to, lag / 3)).Decay(lag); }

Wave Metal(double hertz, double lag) {
  const Wave body = Ring(hertz, {{1, 1, lag},
                                 {1.47, 0.7, lag * 0.8},
                                 {2.09, 0.8, lag * 0.7},
                                 {2.56, 0.5, lag * 0.5},
                                 {3.41, 0.4, lag * 0.4},
                                 {4.83, 0.3, lag * 0.3}});
  return body * 0.7 + Burst(hertz * 2, 0.7, 0.004) * 0.7;
}

Wave Wood(double hertz) {
  return Ring(hertz, {{1, 1, 0.025}, {1.83, 0.6, 0.016}, {2.9, 0.5, 0.01}, {4.4, 0.3, 0.007}}) * 0.8 +
         Burst(hertz * 3, 0.8, 0.005) * 0.5;
}

Wave Chime(double hertz, double lag) {
  // The mode at 1.003 beats slowly against the first: at 1000 Hz they are 3 Hz apart, three beats
  // a second.
  return Ring(hertz, {{1, 1, lag}, {1.003, 0.3, lag}, {2, 0.35, lag / 2}, {3.01, 0.16, lag / 3}, {5.4, 0.14, lag / 8}});
}

Wave Whoosh(double seconds, const Curve& hertz, double q) {
  return Hiss(seconds).BandPass(hertz, q).LowPass(hertz * 4).Swell().Normalized();
}

Wave Squelch(double seconds) {
  const Wave bubbles = Crackle(seconds, 420).BandPass(Glide(1900, 600, seconds / 2) * Wander(55, 0.55), 7);
  return bubbles.Decay(seconds / 2.5).Drive(2);
}

// A rasp is the vocal folds missing every other beat, and rattling.
Wave Voice(double seconds, const Curve& hertz, const std::vector<Vowel>& vowels, Throat throat) {
  const Curve pitch = hertz * Wander(7, 0.01 + 0.05 * throat.rasp) * Wander(90, 0.006 + 0.07 * throat.rasp);
  const Wave folds = Saw(seconds, pitch) + Saw(seconds, pitch * 0.5) * (0.5 * throat.rasp);
  // The noise grows with the fold's own value, so breath comes in puffs at the voice's pitch and
  // not as an even hiss.
  const Wave air = folds.Map([&](double fold, double) { return fold + Roll(-1, 1) * (1 + fold) * throat.breath; }) *
                   Wander(45, 0.8 * throat.rasp);
  const Curve scale = Wander(5, 0.04) * (1 / throat.size);
  // Neighbouring resonances get opposite signs, since between two of them equal signs would
  // cancel. A larger throat lowers all four: size 1.55 moves 2550 Hz to 1645.
  const Wave mouth = air.BandPass(Formant(seconds, vowels, &Vowel::first) * scale, 6) +
                     air.BandPass(Formant(seconds, vowels, &Vowel::second) * scale, 8) * -0.8 +
                     air.BandPass(scale * 2550, 11) * 0.45 + air.BandPass(scale * 3400, 12) * -0.25;
  // The low-pass comes after the drive, to soften the overtones that the drive adds.
  return (mouth + air.LowPass(250) * 0.12).Drive(1 + throat.rasp).LowPass(5200);
}

}  // namespace forge

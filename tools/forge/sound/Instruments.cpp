/*
 * Gives each instrument as a function from a pitch and a held length to a finished wave. Drums and
 * bells mostly ignore one or both arguments, while several others render longer than the note so
 * that it can ring on. Vibrato supplies a moving pitch to the brass and the lead, and Twang
 * supplies the plucked or struck string of the guitar and the piano. Levels are set before Drive
 * wherever it is used, since its effect depends on them.
 */
#include "sound/Instruments.h"

#include <cmath>

namespace forge {
namespace {

// It sets in once the note has been held for a moment.
Curve Vibrato(double hertz, double depth) {
  // Flat up to 0.15 s, half the depth at 0.325 s and full from 0.5 s, so short notes stay steady.
  const Curve onset{{0.15, 0}, {0.5, depth}};
  return Curve([=](double time) { return hertz * (1 + onset(time) * std::sin(kTurn * 5.4 * time)); });
}

// A string that is set going at that share of its length. Its higher partials are fainter and die sooner.
Wave Twang(double hertz, double seconds, double place, double lag) {
  Wave wave;
  // Stops at 14 partials or below 7000 Hz: a note of 880 Hz gets 7, as the eighth would lie at
  // 7040.
  for (int partial = 1; partial <= 14 && partial * hertz < 7000; ++partial) {
    // Stretches the upper partials as a stiff string does: the tenth is 1.2 % sharp.
    const double stiffness = 1 + 0.00012 * partial * partial;
    // Partials with a node at the striking place vanish: a place of 0.5 would silence the even
    // ones. The fifth dies 2.4 times as fast as the first.
    wave.Add(Sine(seconds, hertz * partial * stiffness) * Glide(1, 0, lag / (0.65 + 0.35 * partial)), 0,
             std::sin(kTurn / 2 * partial * place) / std::pow(partial, 1.4));
  }
  return wave.Normalized();
}

}  // namespace

Wave Kick(double, double) { return (Thump(190, 52, 0.065) + Burst(2600, 0.8, 0.004) * 0.3).Drive(1.8); }

Wave Snare(double, double) { return (Thump(300, 185, 0.035) * 0.8 + Burst(2600, 0.45, 0.06)).Drive(1.6); }

Wave Rim(double, double) { return Wood(470) + Burst(3000, 0.8, 0.02) * 0.3; }

// The length sets the decay, not the duration: a longer note sounds more open but still fits in
// 0.3 s.
Wave Hat(double, double seconds) { return Hiss(0.3).HighPass(6500).Decay(seconds / 6); }

Wave Cymbal(double, double) { return Burst(6500, 0.7, 0.42) + Metal(2900, 0.3) * 0.12; }

Wave Riser(double, double seconds) {
  // Built as a fading noise that sinks in pitch, then reversed, so it rises and peaks just as the
  // note ends.
  return Hiss(seconds).BandPass(Glide(6000, 500, seconds / 2), 1.5).Decay(seconds / 3).Reversed();
}

Wave Tom(double hertz, double) {
  return (Thump(hertz * 1.9, hertz, 0.13) + Thump(hertz * 2.7, hertz * 1.6, 0.06) * 0.5 + Burst(650, 0.7, 0.025) * 0.6)
      .Drive(1.5);
}

Wave Bass(double hertz, double seconds) {
  const Wave growl = Saw(seconds, hertz).LowPass(Glide(1700, 380, 0.08), 1.5);
  return (growl + Sine(seconds, hertz * 2) * 0.15).Drive(1.5).Fade(0.004, 0.025) * Glide(1, 0.6, 0.3);
}

Wave Guitar(double hertz, double seconds) {
  return Twang(hertz, seconds + 0.5, 0.17, 0.7).Fade(0.002, 0.4) + Burst(2200, 1, 0.004) * 0.08;
}

// Short notes are muted with the palm.
Wave PowerChord(double hertz, double seconds) {
  const double length = seconds + 0.02;
  // The fifth and the octave are slightly off 1.5 and 2, so they beat slowly against the root: at
  // 100 Hz, 200.4 meets the root's second harmonic at 200.
  const Wave strings = Saw(length, hertz) + Saw(length, hertz * 1.498) * 0.8 + Saw(length, hertz * 2.004) * 0.5;
  // Notes under 0.15 s close the filter to 300 instead of 1600, which makes the palm mute. The
  // filter must come before the drive, which adds new harmonics.
  const Wave picked = strings.LowPass(Glide(3200, seconds < 0.15 ? 300 : 1600, 0.04)) * Glide(1, 0.3, seconds);
  return picked.Drive(9).HighPass(110).LowPass(3400, 1.1).LowPass(4500).Fade(0.003, 0.03);
}

Wave Piano(double hertz, double seconds) {
  const double length = seconds + 0.6;
  // Two strings 0.16 % apart, 0.7 Hz at 440, drift in and out of phase. The second dies sooner,
  // leaving a plainer tail.
  const Wave strings = Twang(hertz, length, 0.12, 1.1) + Twang(hertz * 1.0016, length, 0.14, 0.6) * 0.7;
  return strings.LowPass(Glide(4500, 1800, 0.3)).Fade(0.003, 0.55) + Wood(190) * 0.1;
}

Wave MusicBox(double hertz, double) { return Chime(hertz, 0.42); }

Wave Bell(double hertz, double) {
  return Ring(hertz,
              {{0.5, 0.4, 0.6}, {1, 1, 0.55}, {1.19, 0.5, 0.45}, {2, 0.8, 0.4}, {3, 0.4, 0.25}, {4.1, 0.25, 0.15}});
}

Wave Strings(double hertz, double seconds) {
  return Saws(seconds + 0.45, Wander(4, 0.002) * hertz, 0.005).LowPass(1300 + hertz).Fade(0.3, 0.55);
}

Wave Choir(double hertz, double seconds) {
  const double length = seconds + 0.4;
  return (Voice(length, hertz, {kOh, kAh, kOh}, {}) + Voice(length, hertz * 1.004, {kOo, kAh, kAh}, {.size = 0.9}))
      .Fade(0.3, 0.5);
}

Wave Brass(double hertz, double seconds) {
  // The filter opens with the attack and then settles: at 220 Hz it goes from 220 to 2380 at 0.05
  // s and 1460 at 0.3 s.
  const Curve lips{{0, hertz}, {0.05, 1500 + hertz * 4}, {0.3, 800 + hertz * 3}};
  return Saws(seconds + 0.08, Vibrato(hertz, 0.004) * Glide(0.975, 1, 0.02), 0.003).LowPass(lips, 1).Fade(0.02, 0.11);
}

Wave Pulse(double hertz, double seconds) {
  // The decay is fixed, so a long note is no more sustained than a short one.
  return Saws(seconds + 0.1, hertz, 0.004).LowPass(Glide(4200, hertz * 1.5, 0.05), 1.8).Decay(0.11);
}

Wave Lead(double hertz, double seconds) {
  const Wave string =
      Saws(seconds + 0.04, Vibrato(hertz, 0.011) * Glide(0.97, 1, 0.025), 0.002).LowPass(hertz * 3, 1.5);
  // The second filter tames the harmonics that the drive adds, so it has to follow it.
  return string.Drive(3).LowPass(3600).Fade(0.008, 0.06) * Glide(1, 0.75, 0.2);
}

}  // namespace forge

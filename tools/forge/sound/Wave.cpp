/*
 * Implements the level, timing and envelope verbs of Wave. Most are built on Map or Add: Map keeps
 * the length and changes each sample, while Add is what lets a wave grow. Only Add changes its own
 * wave.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cmath>

namespace forge {

double Wave::Peak() const {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Wave::Loudness(double window) const {
  const std::vector<double> heard = HighPass(70, 0.5).samples;
  const size_t width = Frames(window);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    // Drops the sample that leaves the window, so one pass finds the loudest stretch. A sound
    // shorter than the window is still divided by the full width and counts as quieter.
    if (i >= width) energy -= heard[i - width] * heard[i - width];
    most = std::max(most, energy);
  }
  return std::sqrt(most / double(width));
}

void Wave::Add(const Wave& layer, double at, double gain) {
  // `at` must not be negative. Samples gained by growing start as silence.
  const size_t start = Frames(at);
  samples.resize(std::max(samples.size(), start + layer.samples.size()));
  for (size_t i = 0; i < layer.samples.size(); ++i) samples[start + i] += layer.samples[i] * gain;
}

Wave Wave::At(double delay) const {
  Wave delayed;
  delayed.Add(*this, delay);
  return delayed;
}

Wave Wave::Cut(double seconds) const {
  Wave cut = *this;
  cut.samples.resize(Frames(seconds));
  return cut;
}

Wave Wave::Fade(double in, double out) const {
  const double end = Seconds();
  // Where both ramps overlap the lower one wins. Neither length may be 0, as both are divisors.
  return Map([=](double sample, double time) { return sample * std::min({1.0, time / in, (end - time) / out}); });
}

// The 0.4 ms rise avoids a click at the onset, and the fade over the last quarter brings what is
// left of the decay to zero.
Wave Wave::Decay(double lag) const { return (*this * Glide(1, 0, lag)).Fade(0.0004, Seconds() / 4); }

Wave Wave::Swell() const {
  const double end = Seconds();
  return Map([=](double sample, double time) { return sample * (1 - std::cos(kTurn * time / end)) / 2; });
}

// Needs a sample other than 0, since the peak is the divisor.
Wave Wave::Normalized() const { return *this * (1 / Peak()); }

Wave Wave::Drive(double amount) const {
  // Dividing by the peak makes the effect independent of the level before. With an amount of 2, a
  // sample at half the peak comes out at 0.79.
  const double gain = amount / Peak();
  return Map([=](double sample, double) { return std::tanh(sample * gain) / std::tanh(amount); });
}

Wave Wave::Reversed() const { return {{samples.rbegin(), samples.rend()}}; }

Wave Wave::Wrapped(double seconds) const {
  Wave loop = Wave().Cut(seconds);
  for (size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Wave Wave::Spliced(double overlap) const {
  const Curve share{{0, 0}, {overlap, 1}, {Seconds() - overlap, 1}, {Seconds(), 0}};
  // The wrap lays the falling end over the rising start. The roots keep the power even: halfway,
  // both are at 0.71.
  return Map([&](double sample, double time) { return sample * std::sqrt(share(time)); }).Wrapped(Seconds() - overlap);
}

Wave operator+(Wave a, const Wave& b) {
  a.Add(b, 0);
  return a;
}

Wave operator*(const Wave& wave, const Curve& gain) {
  return wave.Map([&](double sample, double time) { return sample * gain(time); });
}

}  // namespace forge

#pragma once

#include <numbers>
#include <vector>

#include "sound/Curve.h"

namespace forge {

inline constexpr int kRate = 32000;
inline constexpr double kTurn = 2 * std::numbers::pi;

constexpr size_t Frames(double seconds) { return size_t(seconds * kRate + 0.5); }
constexpr double TimeOf(size_t frame) { return double(frame) / kRate; }

// One channel of sound. The verbs return a changed copy, so they chain; `+` layers and `*` sets the gain.
struct Wave {
  std::vector<double> samples;

  // `next` is called for each sample in turn, with its time.
  template <class Function>
  static Wave Of(double seconds, Function next) {
    Wave wave{std::vector<double>(Frames(seconds))};
    for (size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = next(TimeOf(i));
    return wave;
  }

  template <class Function>
  Wave Map(Function change) const {
    return Of(Seconds(), [&, i = size_t(0)](double time) mutable { return change(samples[i++], time); });
  }

  double Seconds() const { return TimeOf(samples.size()); }
  double Peak() const;
  // The root mean square of the loudest stretch of that length, discounting the bass as an ear does.
  double Loudness(double window) const;
  void Add(const Wave& layer, double at, double gain = 1);

  Wave At(double delay) const;
  Wave Cut(double seconds) const;  // or lengthened with silence
  Wave Fade(double in, double out) const;
  Wave Decay(double lag) const;  // a sharp onset, dying away
  Wave Swell() const;            // out of nothing and back
  Wave Normalized() const;
  Wave Drive(double amount) const;  // saturates, and peaks at 1
  Wave Reversed() const;
  Wave Wrapped(double seconds) const;  // a loop: what rings past the end sounds over the start
  Wave Spliced(double overlap) const;  // a loop: the end of a steady sound fades into its start

  Wave LowPass(const Curve& hertz, double q = 0.7) const;
  Wave BandPass(const Curve& hertz, double q = 1) const;
  Wave HighPass(const Curve& hertz, double q = 0.7) const;
  Wave Echo(double delay, double feedback) const;
  Wave Reverberation(double seconds, double size = 1) const;  // without the sound itself
  Wave Room(double seconds, double wet) const;
};

Wave operator+(Wave a, const Wave& b);
Wave operator*(const Wave& wave, const Curve& gain);

}  // namespace forge

/*
 * Holds the filters and echoes of Wave. The three passes share Filter, which computes low, band
 * and high together and returns the one asked for. Reverberation lengthens the sound, smears it
 * with Diffuse and sends it round eight Walls; Echo uses a single Wall. All of them carry state
 * from one sample to the next and so depend on Map going through the samples in order.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace forge {
namespace {

struct Bands {
  double low;
  double band;
  double high;
};

// A state-variable filter, which stays stable however fast it is swept.
Wave Filter(const Wave& wave, const Curve& hertz, double q, double Bands::*output) {
  constexpr int kRetuneEvery = 16;
  double g = 0;
  double bandState = 0;
  double lowState = 0;
  int count = 0;
  return wave.Map([&](double sample, double time) {
    // Retunes every 16 samples, or 0.5 ms, to save work. The clamp keeps the pitch between 9.6 and
    // 15040 Hz, away from half the rate, where the tangent has no bound.
    if (count++ % kRetuneEvery == 0) g = std::tan(kTurn / 2 * std::clamp(hertz(time) / kRate, 0.0003, 0.47));
    const double band = (bandState + g * (sample - lowState)) / (1 + g * (g + 1 / q));
    const double low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    // The three outputs add up to the input, and dividing by q gives the band a gain of 1 at its
    // centre whatever its width.
    return Bands{low, band / q, sample - band / q - low}.*output;
  });
}

// Gives back what it was given `seconds` ago, duller and at `gain`.
class Wall {
 public:
  // Setting the lowest bit makes the length odd and at least 1.
  Wall(double seconds, double gain) : ring(Frames(seconds) | 1), gain(gain) {}

  // Call this once per sample and before Write, which replaces the cell just read and moves on.
  double Read() { return dulled += (ring[at] * gain - dulled) * 0.6; }

  void Write(double sample) {
    ring[at] = sample;
    if (++at == ring.size()) at = 0;
  }

 private:
  std::vector<double> ring;
  double gain;
  double dulled = 0;
  size_t at = 0;
};

// Smears a click into a wash without colouring it.
Wave Diffuse(Wave wave, double size) {
  for (const double delay : {0.0047, 0.0036, 0.0127, 0.0093}) {
    std::vector<double> ring(Frames(delay * size));
    wave = wave.Map([&, at = size_t(0)](double sample, double) mutable {
      double& cell = ring[at++ % ring.size()];
      // A click of 1 leaves as -0.65 at once, 0.5775 one delay later and 0.65 times the last after
      // each further delay.
      const double out = cell - 0.65 * sample;
      cell = sample + 0.65 * out;
      return out;
    });
  }
  return wave;
}

}  // namespace

Wave Wave::LowPass(const Curve& hertz, double q) const { return Filter(*this, hertz, q, &Bands::low); }
Wave Wave::BandPass(const Curve& hertz, double q) const { return Filter(*this, hertz, q, &Bands::band); }
Wave Wave::HighPass(const Curve& hertz, double q) const { return Filter(*this, hertz, q, &Bands::high); }

Wave Wave::Echo(double delay, double feedback) const {
  Wall wall(delay, feedback);
  // Lengthens the sound until the echoes have sunk to 0.003: with a feedback of 0.5, after 8.4
  // delays. The feedback must lie between 0 and 1.
  return Cut(Seconds() + delay * std::log(0.003) / std::log(feedback)).Map([&](double sample, double) {
    sample += wall.Read();
    wall.Write(sample);
    return sample;
  });
}

// Eight walls, each of which throws its sound at all the others.
Wave Wave::Reverberation(double seconds, double size) const {
  constexpr std::array kDelays = {0.0297, 0.0371, 0.0411, 0.0479, 0.0563, 0.0671, 0.0793, 0.0899};
  std::vector<Wall> walls;
  // Longer walls lose more per pass, so that all fall to a thousandth after `seconds`, whatever
  // the size.
  for (const double delay : kDelays) walls.emplace_back(delay * size, std::pow(0.001, delay * size / seconds));
  return Diffuse(Cut(Seconds() + seconds).HighPass(180), size).Map([&](double sample, double) {
    std::array<double, kDelays.size()> heard;
    double sum = 0;
    for (size_t i = 0; i < heard.size(); ++i) sum += heard[i] = walls[i].Read();
    // Taking away a quarter of the sum keeps the energy of eight walls: a lone 1 becomes 0.75 in
    // its own wall and -0.25 in seven others, whose squares again add up to 1. Only the walls'
    // gain and dulling make the sound die.
    for (size_t i = 0; i < heard.size(); ++i) walls[i].Write(heard[i] - sum / 4 + (i % 2 ? sample : -sample));
    return sum / 2;
  });
}

Wave Wave::Room(double seconds, double wet) const { return *this + Reverberation(seconds) * wet; }

}  // namespace forge

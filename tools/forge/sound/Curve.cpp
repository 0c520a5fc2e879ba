/*
 * Builds curves as functions of time that own copies of their keys or settings, so they outlive
 * the arguments. Randomness comes from dice kept per thread, which Reseed resets and Roll draws
 * from.
 */
#include "sound/Curve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "sound/Wave.h"

namespace forge {
namespace {

// Reseeding touches the calling thread alone, so a sound must be seeded on the thread that makes
// it.
thread_local engine::Dice dice;

// Keys must be sorted by time and not empty. From {0, 1500} to {1.6, 480}, time 0.8 gives 990. The
// next key is strictly later than the last one, so the division is never by zero.
double Interpolate(const std::vector<Curve::Key>& keys, double time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Curve::Key& last = next[-1];
  return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace

Curve::Curve(double constant) : function([constant](double) { return constant; }) {}

Curve::Curve(std::initializer_list<Key> keys)
    : function([keys = std::vector(keys)](double time) { return Interpolate(keys, time); }) {}

Curve operator*(const Curve& a, const Curve& b) {
  return Curve([=](double time) { return a(time) * b(time); });
}

Curve Glide(double from, double to, double lag) {
  return Curve([=](double time) { return to + (from - to) * std::exp(-time / lag); });
}

Curve Wobble(double hertz, double depth) {
  return Curve([=](double time) { return 1 + depth * std::sin(kTurn * hertz * time); });
}

Curve Wander(double hertz, double depth) {
  // Rolls everything up front, so reading the curve uses no dice and gives the same values in
  // whatever order. The stops repeat after 509 / hertz seconds, and time must not be negative.
  std::vector<double> stops(509);
  for (double& stop : stops) stop = 1 + Roll(-depth, depth);
  return Curve([=](double time) {
    const auto index = size_t(time * hertz);
    return std::lerp(stops[index % stops.size()], stops[(index + 1) % stops.size()], time * hertz - double(index));
  });
}

void Reseed(unsigned seed) { dice = engine::Dice(seed); }

double Roll(double from, double to) { return from + (to - from) * double(dice.Value()); }

}  // namespace forge

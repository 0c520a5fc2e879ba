#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace engine {

// The same seed gives the same numbers with every compiler, which <random>'s distributions do not promise.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  float Value() { return float(Next() >> 40) / float(1 << 24); }  // 0 up to, not including, 1

  // Both take their bounds in either order. The whole-number form leaves out the upper one.
  float Range(float a, float b) { return a + (b - a) * Value(); }
  int Range(int a, int b);

  bool Chance(float probability) { return Value() < probability; }
  Vec3 OnSphere();

  template <class List>
  const auto& Pick(const List& list) {
    if (std::empty(list)) Fail("cannot pick from an empty list");
    return std::data(list)[Range(0, int(std::size(list)))];
  }

 private:
  std::uint64_t state;
};

// The run's dice, seeded at launch. Whatever only decorates rolls dice of its own, so that it cannot change play.
Dice& Random();

}  // namespace engine

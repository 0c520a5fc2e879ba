/*
 * Draws repeatable numbers, each advancing the one state, so the order of calls matters.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64.
std::uint64_t Dice::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15ULL;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
  return bits ^ (bits >> 31);
}

int Dice::Range(int a, int b) {
  // Equal bounds would mean a modulo by zero.
  if (a == b) return a;
  // 64 bits, as the span can exceed an int. Range(5, 2) gives 2, 3 or 4.
  const std::int64_t low = std::min(a, b);
  return int(low + std::int64_t(Next() % std::uint64_t(std::max(a, b) - low)));
}

Vec3 Dice::OnSphere() {
  const float height = Range(-1.0F, 1.0F);
  const float turn = Range(0.0F, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Dice& Random() {
  static Dice dice;
  return dice;
}

}  // namespace engine

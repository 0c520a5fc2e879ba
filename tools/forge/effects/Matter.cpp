/*
 * Paints liquids, debris and marks from signed distances, negative inside the shape. Splash and
 * Pool melt many round pieces into one outline, Chip cuts a polygon from straight sides, and Hole
 * and Scorch vary a radius with direction. Dice are seeded by the variant alone, so all points of
 * a picture see the same shape.
 */
#include "effects/Brushes.h"
#include "engine/core/Random.h"

namespace forge {
namespace {

// Joins two shapes as a liquid would.
float Melt(float a, float b, float reach) {
  // 1 where both distances are equal, 0 once they differ by reach, which must be above 0. Two
  // edges that meet at 0 with a reach of 0.06 give -0.015, so the joint swells by a quarter of the
  // reach.
  const float overlap = std::max(reach - std::abs(a - b), 0.0F) / reach;
  return std::min(a, b) - overlap * overlap * reach / 4;
}

}  // namespace

Color Drop(Vec2 point, int) {
  const float width = Lerp(0.15F, 0.9F, Ramp(-1.1F, 0.5F, point.y));
  return Grey(Lerp(0.75F, 1.0F, 0.5F - point.x), Inside(glm::length(Vec2(point.x / width, point.y)) - 0.9F, 0.1F));
}

Color Splash(Vec2 point, int variant) {
  constexpr int kArms = 10;
  Dice dice(variant + 21);
  float distance = glm::length(point) - 0.3F;
  for (int i = 0; i < kArms; ++i) {
    const float angle = (float(i) + dice.Range(-0.4F, 0.4F)) * 2 * kPi / kArms;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const float length = dice.Range(0.35F, 0.74F);
    const float along = std::clamp(glm::dot(point, heading), 0.0F, length);
    // Each arm tapers from 0.11 at the middle to 0.015 at its tip.
    distance = Melt(distance, glm::distance(point, heading * along) - Lerp(0.11F, 0.015F, along / length), 0.06F);
    // The droplet lies just past the tip, and melts into the arm if close enough.
    const Vec2 droplet = heading * (length + dice.Range(0.02F, 0.17F));
    distance = Melt(distance, glm::distance(point, droplet) - dice.Range(0.03F, 0.07F), 0.05F);
  }
  return Grey(Lerp(1.0F, 0.72F, Ramp(-0.02F, -0.25F, distance)), Inside(distance, 0.02F));
}

Color Pool(Vec2 point, int variant) {
  Dice dice(variant + 31);
  float distance = glm::length(point) - 0.42F;
  for (int i = 0; i < 12; ++i) {
    const float reach = dice.Range(0.3F, 0.86F);
    const Vec2 middle = Vec2(Normalized({Vec2(dice.OnSphere()), 0})) * reach;
    // Blobs shrink as they move out: 0.34 wide in radius at a reach of 0.3, but 0.03 at 0.86.
    distance = Melt(distance, glm::distance(point, middle) - (0.92F - reach) * 0.55F, 0.14F);
  }
  // A thin streak 0.1 inside the edge, shown only in the directions where the noise is high.
  const float gleam =
      Ramp(0.62F, 0.7F, Around(point, 1.6F, variant)) * Inside(std::abs(distance + 0.1F) - 0.018F, 0.02F);
  return Grey(Lerp(0.8F, 0.55F, Ramp(0, -0.2F, distance)) + gleam * 0.3F, Inside(distance, 0.02F));
}

Color Chip(Vec2 point, int variant) {
  constexpr int kSides = 5;
  Dice dice(variant + 41);
  float distance = -1;
  float shade = 1;
  for (int i = 0; i < kSides; ++i) {
    const float angle = (float(i) + dice.Range(-0.2F, 0.2F)) * 2 * kPi / kSides;
    const float beyond = glm::dot(point, {std::cos(angle), std::sin(angle)}) - dice.Range(0.35F, 0.7F);
    // The side furthest out decides the shade, from 0.5 facing down to 1 facing up. This must be
    // tested before distance is updated.
    if (beyond > distance) shade = 0.75F + 0.25F * std::sin(angle);
    distance = std::max(distance, beyond);
  }
  return Grey(shade, Inside(distance, 0.06F));
}

Color Hole(Vec2 point, int variant) {
  const float radius = glm::length(point);
  const float pit = Inside(radius - 0.2F - 0.12F * Around(point, 2, variant), 0.05F);
  // Squaring the noise keeps most of the crater near 0.35, with a few spikes towards 0.95.
  const float crater = Inside(radius - 0.35F - 0.6F * std::pow(Around(point, 3.5F, variant), 2.0F), 0.06F);
  return Grey(Lerp(0.3F, 0.04F, pit), std::max(pit, crater * 0.65F));
}

Color Scorch(Vec2 point, int variant) {
  return kWhite.WithAlpha(Ramp(Lerp(0.6F, 1.0F, Around(point, 4.5F, variant)), 0.2F, glm::length(point)));
}

}  // namespace forge

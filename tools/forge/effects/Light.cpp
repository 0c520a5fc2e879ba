/*
 * Paints lights and signs, mostly in white, with the shape carried by the alpha. Several brushes
 * measure the distance to a line or a rounded outline and turn it into a soft edge. Only Bolt uses
 * the variant; the others take it unnamed to fit the Brush type.
 */
#include "effects/Brushes.h"
#include "engine/core/Random.h"

namespace forge {
namespace {

float ToSegment(Vec2 point, Vec2 a, Vec2 b) {
  // The quotient tells how far from a to b the nearest point lies, 0 at a and 1 at b. The two ends
  // must differ, or it divides by zero.
  return glm::distance(point, Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a)));
}

// The distance to a line that zigzags from one point to the other.
float ToZigzag(Vec2 point, Vec2 from, Vec2 to, int kinks, Dice& dice) {
  float nearest = 2;
  Vec2 last = from;
  for (int i = 1; i <= kinks; ++i) {
    // Odd kinks swerve left and even ones right; the last does not swerve, so the line heads for
    // its end.
    const float swerve = i == kinks ? 0 : dice.Range(0.02F, 0.26F) * (i % 2 == 0 ? 1 : -1);
    const Vec2 next = Lerp(from, to, (float(i) + dice.Range(-0.3F, 0.3F)) / float(kinks)) + Vec2(swerve, 0);
    nearest = std::min(nearest, ToSegment(point, last, next));
    last = next;
  }
  return nearest;
}

}  // namespace

Color Glow(Vec2 point, int) { return kWhite.WithAlpha(std::pow(Ramp(1, 0, glm::length(point)), 1.6F)); }

Color Spark(Vec2 point, int) {
  const float width = Lerp(0.25F, 1.0F, Ramp(-1, 0.6F, point.y));
  return kWhite.WithAlpha(Ramp(1, 0.45F, glm::length(Vec2(point.x / width, point.y))));
}

Color Twinkle(Vec2 point, int) {
  // The roots bend the sides inwards: the outline, where the sum is 1, passes through (1, 0) but
  // only (0.25, 0.25) on the diagonal.
  const float star = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
  return kWhite.WithAlpha(std::max(Ramp(1, 0.7F, star), 0.45F * Ramp(0.6F, 0, glm::length(point))));
}

Color Ring(Vec2 point, int) {
  const float radius = glm::length(point);
  // A soft inner glow and a sharp rim add up to 1 at 0.95, and the first factor ends both by 0.99.
  return kWhite.WithAlpha(Ramp(0.99F, 0.95F, radius) *
                          (0.45F * Ramp(0.55F, 0.95F, radius) + 0.55F * Ramp(0.87F, 0.92F, radius)));
}

Color Bolt(Vec2 point, int variant) {
  Dice dice(variant + 3);
  // Both zigzags draw from the same dice, so swapping them would change the picture.
  const float trunk = ToZigzag(point, {0, -0.88F}, {dice.Range(-0.2F, 0.2F), 0.85F}, 7, dice);
  // The added distance thins the branch: its white core ends 0.025 from the line, the trunk's
  // 0.04.
  const float branch = ToZigzag(point, {0, -0.1F}, {variant % 2 == 0 ? 0.6F : -0.6F, 0.5F}, 4, dice) + 0.015F;
  const float distance = std::min(trunk, branch);
  const float core = Ramp(0.04F, 0.015F, distance);
  return Lerp(Hex(0x3f9dff), kWhite, core).WithAlpha(std::max(core, 0.75F * Ramp(0.13F, 0, distance)));
}

Color Beam(Vec2 point, int) { return kWhite.WithAlpha(Ramp(1, 0.15F, std::abs(point.y))); }

Color Dash(Vec2 point, int) {
  // A box with corners rounded by 0.25, reaching 0.7 across and 0.8 up.
  const float distance = glm::length(glm::max(glm::abs(point) - Vec2(0.45F, 0.55F), 0.0F)) - 0.25F;
  return kWhite.WithAlpha(Inside(distance, 0.12F));
}

Color Chevron(Vec2 point, int) {
  // Folding x onto one side draws both arms from a single segment.
  return kWhite.WithAlpha(Inside(ToSegment({std::abs(point.x), point.y}, {0, 0.4F}, {0.7F, -0.35F}) - 0.2F));
}

Color Cry(Vec2 point, int) {
  const float tail = ToSegment(point, {0, -0.4F}, {-0.12F, -0.86F}) - Lerp(0.01F, 0.26F, (point.y + 0.86F) * 2);
  const float bubble = std::min(glm::distance(point, {0, 0.16F}) - 0.72F, tail);
  const float stroke = ToSegment(point, {0, 0.55F}, {0, 0.13F}) - Lerp(0.08F, 0.15F, point.y * 2);
  const float mark = std::min(stroke, glm::distance(point, {0, -0.21F}) - 0.125F);
  const Color fill = Lerp(Hex(0xfff6e0), Hex(0xe02a1e), Inside(mark, 0.02F));
  // The outline is the same bubble grown by 0.08, showing dark where the fill ends.
  return Lerp(Hex(0x241a1a), fill, Inside(bubble, 0.02F)).WithAlpha(Inside(bubble - 0.08F, 0.02F));
}

}  // namespace forge

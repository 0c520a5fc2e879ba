/*
 * Paints smoke and fire one point at a time, as a colour with alpha. Smoke and Fireball share
 * Billows, which models a heap of balls, while Fireball, Flame, Blast and Jet work out a heat and
 * let Heat colour it. The random shapes come from dice seeded by the variant, so that neighbouring
 * points agree on one picture.
 */
#include "effects/Brushes.h"
#include "engine/core/Random.h"

namespace forge {
namespace {

// What lies under one point of the heap. Where no ball covers the point, the normal stays forward
// and the height 0.
struct Billow {
  float edge = 1;  // the signed distance to the outline
  Vec3 normal = kForward;
  float height = 0;
};

// A heap of balls, seen from the front.
Billow Billows(Vec2 point, int variant) {
  constexpr int kLobes = 8;
  Dice dice(variant + 11);
  Billow top;
  // Eight balls stand in a ring, and the extra last one, of radius 0.47, sits in the middle.
  for (int i = 0; i <= kLobes; ++i) {
    const float radius = i == kLobes ? 0.47F : dice.Range(0.26F, 0.44F);
    const float angle = (float(i) + dice.Range(-0.3F, 0.3F)) * 2 * kPi / kLobes;
    const float reach = i == kLobes ? 0 : dice.Range(0.74F, 0.9F) - radius;
    const Vec2 offset = point - reach * Vec2(std::cos(angle), std::sin(angle));
    // Height of the ball's surface above the picture plane; the clamp keeps the root valid outside
    // the ball.
    const float bulge = std::sqrt(std::max(0.0F, radius * radius - glm::dot(offset, offset)));
    // The disc of radius 0.6 fills gaps between the balls.
    top.edge = std::min({top.edge, glm::length(offset) - radius, glm::length(point) - 0.6F});
    // The ball that comes furthest forward hides the others. Dividing by its radius makes the
    // normal a unit vector.
    if (bulge > top.height) top = {top.edge, Vec3(offset, bulge) / radius, bulge};
  }
  return top;
}

// From dull red at 0 to white at 1.
Color Heat(float heat) {
  Color color = Lerp(Hex(0xe2380c), Hex(0xff8a14), Ramp(0.1F, 0.35F, heat));
  color = Lerp(color, Hex(0xffd23c), Ramp(0.4F, 0.6F, heat));
  return Lerp(color, Hex(0xfffbe0), Ramp(0.7F, 0.9F, heat));
}

}  // namespace

Color Smoke(Vec2 point, int variant) {
  const Billow billow = Billows(point, variant);
  const Vec3 normal = Normalized(billow.normal * 0.7F + Vec3(point * 1.2F, 0.5F));
  const float light = Ramp(-0.3F, 0.9F, glm::dot(normal, Normalized({-0.35F, 0.75F, 0.55F})));
  // The rim has a flat 0.8, and the light takes over by 0.12 inside it.
  const float shade = Lerp(0.8F, Lerp(0.6F, 1.0F, light), Ramp(0, -0.12F, billow.edge));
  return Grey(shade, Ramp(0.07F, -0.16F, billow.edge));
}

Color Fireball(Vec2 point, int variant) {
  // The shift gives variants 0 to 3 other heaps than Smoke has: seeds 15 to 18 instead of 11 to
  // 14.
  const Billow billow = Billows(point, variant + 4);
  const float churn =
      Noise(Vec3(point * 3.2F + 9.0F, variant * 3)) + 0.5F * Noise(Vec3(point * 8.0F + 9.0F, variant * 3));
  const float heat = 0.3F * billow.normal.z + 0.5F * Ramp(0, -0.5F, billow.edge) + 0.42F * churn - 0.14F;
  return Heat(heat).WithAlpha(Ramp(0.04F, -0.1F, billow.edge));
}

Color Flame(Vec2 point, int variant) {
  const float rise = Clamp01((point.y + 0.5F) / 1.45F);
  // The sway grows with height, so the foot of the flame stays put.
  const float x = point.x - 0.16F * rise * std::sin(rise * 6 + float(variant) * 1.7F);
  const float tongues = Noise({x * 4.5F + 9, point.y * 1.1F + 9, float(variant) * 3});
  const float body = 0.8F * (1 - rise) - glm::length(Vec2(x, 1.5F * std::min(0.0F, point.y + 0.5F)));
  // The sine is 0 at foot and tip, so the noise tears only the part between.
  const float depth = body + (tongues - 0.55F) * 0.75F * std::sin(kPi * rise);
  return Heat(depth * 1.15F + 0.15F).WithAlpha(Ramp(0, 0.08F, depth) * Ramp(-1, -0.35F, point.y));
}

Color Blast(Vec2 point, int variant) {
  const float rays = float(9 + variant);
  const float turn = (std::atan2(point.y, point.x) / (2 * kPi) + 0.5F) * rays;
  // Seeding by the ray's number gives all points of a ray the same length. With up to 12 rays for
  // variant 3, a step of 16 keeps the variants' seeds apart.
  Dice dice(variant * 16 + int(turn));
  const float length = int(turn) % 2 == 0 ? dice.Range(0.7F, 1.0F) : dice.Range(0.42F, 0.62F);
  // Full length along the middle of the ray, 0.3 at its borders, so neighbouring rays meet.
  const float reach = Lerp(0.3F, length, std::pow(1 - std::abs(glm::fract(turn) * 2 - 1), 1.5F));
  const float depth = 1 - glm::length(point) / reach;
  const float halo = 0.7F * Ramp(0.8F, 0, glm::length(point));
  return Heat(0.36F + depth * 0.9F).WithAlpha(std::max(Ramp(0, 0.3F, depth), halo));
}

Color Jet(Vec2 point, int variant) {
  const float along = Clamp01(point.y / 2 + 0.5F);
  const float ragged = Noise({point.x * 6 + 9, along * 5, float(variant) * 3});
  // The power moves the widest part down: the sine peaks where along is about 0.31, which is y =
  // -0.37.
  const float width = std::sin(kPi * std::pow(along, 0.6F)) * Lerp(0.55F, 0.98F, ragged);
  const float depth = width - std::abs(point.x);
  return Heat(0.25F + depth * 1.1F + 0.2F * (0.5F - along)).WithAlpha(Ramp(0, 0.2F, depth));
}

}  // namespace forge

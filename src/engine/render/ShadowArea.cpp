#include "engine/render/ShadowArea.h"

namespace engine {
namespace {

constexpr float kReach = 220;       // metres towards the sun and away from it
constexpr float kHighestView = 40;  // above the ground, which lies at height 0 wherever that is believable

}  // namespace

Vec3 ShadowArea::Center(const Viewpoint& camera) const {
  Vec3 center = camera.position + Flat(camera.Forward()) * lead;
  center.y = std::clamp(0.0F, center.y - kHighestView, center.y);
  return center;
}

Viewpoint ShadowArea::SunView(Vec3 toSun, const Viewpoint& camera) const {
  const Quat rotation = LookRotation(-toSun);
  const Vec2 half(radius, radius * std::abs(toSun.y) + height * Length(Flat(toSun)));
  const Vec3 texel(half * (2.0F / float(texels)), 1);
  const Vec3 center = glm::round(glm::inverse(rotation) * Center(camera) / texel) * texel;
  return {rotation * center, rotation, half, true, -kReach, kReach};
}

}  // namespace engine

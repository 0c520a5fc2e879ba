#pragma once

#include <optional>

#include "engine/physics/BulletMath.h"

class btCollisionShape;

namespace engine {

struct ShapeHit {
  float distance = 0;
  Vec3 normal;
};

// The ray in the space of a shape at that pose.
Ray IntoShape(const btTransform& pose, const Ray& ray);

// Where the ray enters the shape; nothing when it starts inside. Solved exactly, because Bullet's iterative test is
// off by centimetres on long rays and large boxes.
std::optional<ShapeHit> CastAtShape(const btCollisionShape& shape, const btTransform& pose, const Ray& ray,
                                    float range);

// Whether the ray comes within `radius` of the point.
inline bool PassesNear(const Ray& ray, float range, Vec3 point, float radius) {
  const Vec3 gap = ray.At(std::clamp(dot(point - ray.origin, ray.direction), 0.0F, range)) - point;
  return dot(gap, gap) <= radius * radius;
}

}  // namespace engine

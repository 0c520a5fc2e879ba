#pragma once

#include <array>

#include "engine/assets/Bounds.h"

namespace engine {

// The six sides of what a matrix projects into view.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip = Mat4(1));

  bool Touches(const Bounds& box) const;
  bool Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
  }

 private:
  std::array<Vec4, 6> planes;
};

// Where a camera or the sun looks from, and through what lens.
struct Viewpoint {
  Mat4 Projection() const;
  Mat4 ViewProjection() const;
  Vec3 Forward() const { return rotation * kForward; }
  // Half the width and height in view at that depth.
  Vec2 HalfExtentAt(float depth) const { return orthographic ? halfExtent : halfExtent * depth; }
  // The point from which all rays come; w is 0 when they are parallel.
  Vec4 Origin() const { return orthographic ? Vec4(-Forward(), 0) : Vec4(position, 1); }

  Vec3 position;
  Quat rotation = kNoRotation;
  Vec2 halfExtent{1, 1};  // at a depth of 1
  bool orthographic = false;
  float nearPlane = 0.1F;
  float farPlane = 100;
};

}  // namespace engine

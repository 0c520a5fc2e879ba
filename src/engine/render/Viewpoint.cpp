/*
 * Builds matrices for a left-handed clip space whose depth runs from -1 to 1, and tests boxes
 * against the sides of the view that such a matrix makes.
 */
#include "engine/render/Viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Frustum::Frustum(const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  for (int i = 0; i < int(planes.size()); ++i) {
    // The sides come in pairs along x, y and z: i = 3 gives w - y >= 0, the top.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    planes[i] = plane / Length(plane);
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.HalfSize();
  // For each plane, the box's corner furthest along its normal decides. A box outside near a
  // corner of the view can still pass.
  return std::ranges::all_of(
      planes, [&](Vec4 plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

Mat4 Viewpoint::Projection() const {
  const Vec2 half = HalfExtentAt(nearPlane);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                      : Mat4(1 / halfExtent.x, 0, 0, 0, 0, 1 / halfExtent.y, 0, 0, 0, 0,
                             (farPlane + nearPlane) / (farPlane - nearPlane), 1, 0, 0,
                             -2 * farPlane * nearPlane / (farPlane - nearPlane), 0);
}

Mat4 Viewpoint::ViewProjection() const {
  return Projection() * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

}  // namespace engine

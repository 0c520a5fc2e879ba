/*
 * Grows a box around points or other boxes, and boxes it anew under a matrix.
 */
#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

// A box along the axes; empty until it is given a point.
struct Bounds {
  // Starting inside out makes the first point both corners, and makes adding an empty box change
  // nothing.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 HalfSize() const { return (max - min) * 0.5F; }
  // 0 inside.
  float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Bounds Transformed(const Mat4& matrix) const {
    // The half size of an empty box overflows to minus infinity, which a zero in the matrix would
    // turn into NaN.
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    // Absolute axes give the reach along each world axis: a half size of (2, 1, 1) turned 45
    // degrees about Y reaches 0.707 * 2 + 0.707 * 1 = 2.12 along X.
    const Vec3 half =
        glm::mat3(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))) * HalfSize();
    return {center - half, center + half};
  }
};

}  // namespace engine

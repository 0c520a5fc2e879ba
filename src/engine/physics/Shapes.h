#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {

using ShapePtr = std::shared_ptr<btCollisionShape>;

inline constexpr size_t kNumbersPerBox = 9;

inline float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// A size of zero or less gives a tiny shape, never a degenerate one.
ShapePtr MakeBox(Vec3 size);
ShapePtr MakeSphere(float radius);
// Along Y.
ShapePtr MakeCapsule(float radius, float length);
ShapePtr MakeScenery(std::span<const float> boxes, std::span<const float> vertices, std::span<const int> triangles,
                     Vec3 scale);

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward, in metres. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size = glm::ivec2;  // pixels

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979F;

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// Stays between `from` and `to`: t is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Quat Slerp(Quat from, Quat to, float t);

inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The zero vector when `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);
inline Vec3 Direction(Vec3 from, Vec3 to) { return Normalized(to - from); }
// Never steps past `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// 0..180; 0 when either vector is degenerate.
float Angle(Vec3 a, Vec3 b);
// The same angle in -180..180.
float SignedAngle(float degrees);

// Applied Z, then X, then Y; positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3(pitch, yaw, roll)); }
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
// No rotation when the axis is degenerate.
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +Z to `forward`; no rotation when that is degenerate.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine

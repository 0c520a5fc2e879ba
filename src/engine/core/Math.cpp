/*
 * Builds the vector and rotation helpers on glm. Normalized returns exactly kZero for a vector
 * without direction, and the rotation functions compare against that value to pick their fallback,
 * so the two must stay in step.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kShortest = 1e-5F;

float PositiveAngle(float radians) {
  // Maps atan2's -180..180 to 0..360: -90 becomes 270, while -0.00001 becomes 0.
  const float degrees = glm::degrees(radians);
  // Rounding noise just below zero must not read as 360.
  return degrees < -1e-4F ? degrees + 360 : std::max(degrees, 0.0F);
}

// The helper axis must not be nearly parallel to `unit`, or the cross product would shrink towards
// zero.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.z) < 0.9F ? kForward : kUp, unit)); }

}  // namespace

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  return Distance(from, to) <= step ? to : from + Direction(from, to) * step;
}

float Angle(Vec3 a, Vec3 b) {
  const float sine = Length(glm::cross(a, b));
  const float cosine = glm::dot(a, b);
  // Both terms carry the product of the two lengths, which cancels in atan2, so the vectors need
  // not be of length 1.
  return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

// Takes off the nearest multiple of 360: 270 becomes -90.
float SignedAngle(float degrees) { return std::remainder(degrees, 360.0F); }

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The length of the forward axis on the ground, never negative, which keeps pitch within 90
  // degrees of level.
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = PositiveAngle(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn: it is reported as yaw.
  if (level < 1e-4F) return {pitch, PositiveAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, PositiveAngle(std::atan2(axes[2].x, axes[2].z)), PositiveAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // `forward` runs along `up`, which leaves no sideways axis to build from.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions the formula below comes to zero and names no axis; any perpendicular
  // one serves.
  if (cosine < -0.99999F) return AngleAxis(180, AnyPerpendicular(a));
  // Normalising gives the half-angle quaternion without trigonometry: at 90 degrees (1, axis)
  // becomes 0.707 and 0.707 * axis. A zero vector gives no rotation.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine

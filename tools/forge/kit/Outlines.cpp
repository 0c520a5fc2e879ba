/*
 * Computes closed outlines and smooth paths as plain lists of points; Rectangle uses Rounded to
 * cut its corners.
 */
#include "kit/Shapes.h"

namespace forge {

Outline Oval(Vec2 radii, int sides, float squareness) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * float(i) / float(sides);
    const Vec2 way(std::sin(angle), std::cos(angle));
    const Vec2 powers = glm::pow(glm::abs(way), Vec2(squareness));
    // Dividing by this norm puts the point on the curve: at 45 degrees squareness 2 gives 0.707 of
    // each radius, 4 gives 0.841.
    outline.push_back(way * radii / std::pow(powers.x + powers.y, 1 / squareness));
  }
  return outline;
}

Outline Rectangle(Vec2 size, float chamfer) {
  const Vec2 half = size / 2.0F;
  const Outline corners{-half, {half.x, -half.y}, half, {-half.x, half.y}};
  // One step yields two points per corner, a straight cut.
  return chamfer > 0 ? Rounded(corners, chamfer, 1) : corners;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  Outline rounded;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](std::size_t other) {
      const Vec2 neighbour = outline[other % outline.size()];
      // Below one half, so that the cuts from both ends of a short side can't meet.
      return Lerp(corner, neighbour, std::min(0.49F, radius / glm::distance(corner, neighbour)));
    };
    const Vec2 start = towards(i + outline.size() - 1), end = towards(i + 1);
    for (int step = 0; step <= steps; ++step) {
      const float t = float(step) / float(steps);
      rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
    }
  }
  return rounded;
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
  const int last = int(points.size()) - 1;
  const auto at = [&](int i) { return points.at(std::clamp(i, 0, last)); };
  std::vector<Vec3> path;
  for (int i = 0; i < last; ++i) {
    const Vec3 leaving = (at(i + 1) - at(i - 1)) / 2.0F, arriving = (at(i + 2) - at(i)) / 2.0F;
    for (int step = 0; step < steps; ++step) {
      const float t = float(step) / float(steps);
      // The tangent terms vanish at t = 0, where the path meets its point; t = 1 is left to the
      // next segment. Three points with four steps give nine.
      path.push_back(Lerp(at(i), at(i + 1), Ramp(0, 1, t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
    }
  }
  path.push_back(at(last));
  return path;
}

}  // namespace forge

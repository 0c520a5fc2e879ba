/*
 * Works out the points of simple solids and hands them to builders such as Skin and Lathe.
 * BoxBetween and Beam put a Box in place, and Cylinder is a Cone with equal radii.
 */
#include "kit/Shapes.h"

namespace forge {

Mesh Box(Vec3 size, float bevel) {
  // BoxBetween passes negative sizes when its corners come in the other order.
  size = glm::abs(size);
  bevel = std::min(bevel, 0.45F * std::min({size.x, size.y, size.z}));
  if (bevel <= 0) return Extrude(Rectangle(size), size.z);
  const auto ring = [&](float z, float inset) {
    std::vector<Vec3> points;
    for (const Vec2& point : Rectangle(size, bevel)) {
      const Vec2 limit = Vec2(size) / 2.0F - inset;
      // The end rings clamp the same eight points to a smaller rectangle, where the pair at each
      // corner falls together, so all four rings match in number as Skin requires.
      points.emplace_back(glm::clamp(point, -limit, limit), z);
    }
    return points;
  };
  const float half = size.z / 2;
  return Skin({ring(-half, bevel), ring(bevel - half, 0), ring(half - bevel, 0), ring(half, bevel)},
              {.creaseDegrees = 0});
}

Mesh BoxBetween(Vec3 corner, Vec3 opposite, float bevel) {
  return Box(opposite - corner, bevel).Move((corner + opposite) / 2.0F);
}

Mesh Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
  const Vec3 way = Direction(from, to);
  // A nearly upright beam would run along kUp, which leaves the turn about its own axis undefined.
  const Quat turn = LookRotation(way, std::abs(way.y) > 0.999F ? kForward : kUp);
  return Box({section, Distance(from, to)}, bevel).Rotate(turn).Move((from + to) / 2.0F);
}

Mesh Quad(Vec2 size) { return Polygon(Rectangle(size)); }

Mesh Grid(Vec2 size, int columns, int rows) {
  std::vector<std::vector<Vec3>> lines(rows + 1);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 place = (Vec2(column, row) / Vec2(columns, rows) - 0.5F) * size;
      // Rows advance towards -Z, so cross(+X, -Z) makes the open skin face up.
      lines[row].emplace_back(place.x, 0, -place.y);
    }
  }
  return Skin(lines, {.closed = false});
}

Mesh Ellipsoid(Vec3 radii, int sides, int rings) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float angle = kPi * float(i) / float(rings);
    // Rounding leaves sin(pi) just off 0, and the end needs a radius of 0 to close.
    profile.emplace_back(i == rings ? 0 : std::sin(angle), -std::cos(angle));
  }
  return Lathe(profile, sides, 180).Scale(radii);
}

Mesh Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

Mesh Cone(float bottomRadius, float topRadius, float height, int sides) {
  return LoftY({{kZero, Vec2(bottomRadius)}, {kUp * height, Vec2(topRadius)}}, sides, {.creaseDegrees = 62});
}

Mesh Torus(float radius, float thickness, int sides, int tubeSides) {
  std::vector<Vec2> profile;
  // Mirrored so that the profile climbs on the outside, as Lathe wants it.
  for (const Vec2& point : Oval(Vec2(thickness), tubeSides)) profile.emplace_back(radius - point.x, point.y);
  profile.push_back(profile.front());
  return Lathe(profile, sides, 180);
}

}  // namespace forge

#pragma once

#include "kit/Mesh.h"

// Every shape is white until painted.
namespace forge {

// A closed outline without crossings, in either direction.
using Outline = std::vector<Vec2>;

// `squareness` 2 is an ellipse, 4 a rounded box. The first point lies on +Y.
Outline Oval(Vec2 radii, int sides, float squareness = 2);
Outline Rectangle(Vec2 size, float chamfer = 0);
// Replaces each corner by an arc of `steps` segments.
Outline Rounded(const Outline& outline, float radius, int steps = 2);
// A smooth path through the points, with `steps` segments between two of them.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps);

// Centred on the origin.
Mesh Box(Vec3 size, float bevel = 0);
Mesh BoxBetween(Vec3 corner, Vec3 opposite, float bevel = 0);
// A box from one point to another; `section` is its width and height.
Mesh Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
// In the XY plane, seen from -Z (as a camera that looks along +Z sees it), with uv 0..1.
Mesh Quad(Vec2 size);
Mesh Polygon(const Outline& outline);
// In the XZ plane, seen from above, centred, with uv 0..1.
Mesh Grid(Vec2 size, int columns, int rows);
Mesh Ellipsoid(Vec3 radii, int sides = 10, int rings = 6);
// These two stand on the origin and rise along +Y.
Mesh Cylinder(float radius, float height, int sides = 10);
Mesh Cone(float bottomRadius, float topRadius, float height, int sides = 10);
// Lies in the XZ plane.
Mesh Torus(float radius, float thickness, int sides = 14, int tubeSides = 6);

// The outline is (x, y); the depth is centred on z = 0.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0);
// The outline is a side view (z, y); the width is centred on x = 0.
Mesh ExtrudeSide(const Outline& outline, float width, float bevel = 0);
// The outline is a plan (x, z); it rises from y = 0.
Mesh ExtrudeUp(const Outline& outline, float height, float bevel = 0);
// Turns (radius, y) points about +Y. List them from the bottom up the outside; radius 0 closes an end.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseDegrees = 50);
// Closed at both ends; the radius runs from the first to the last of `radii`.
Mesh Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
inline Mesh Tube(const std::vector<Vec3>& path, float radius, int sides = 6) {
  return Tube(path, std::vector{radius}, sides);
}
// Draws the outline along a path, its y towards `up` at the start.
Mesh Sweep(const Outline& outline, const std::vector<Vec3>& path, Vec3 up = kUp);

struct Skinning {
  bool capStart = true;
  bool capEnd = true;
  bool closed = true;  // whether each ring's last point joins its first
  float creaseDegrees = 60;
};

// Stretches a surface over rings of equally many points; u runs round, v along. A closed one faces outwards whichever
// way the rings run, an open one towards cross(along a ring, to the next ring).
Mesh Skin(const std::vector<std::vector<Vec3>>& rings, const Skinning& skinning = {});

struct Section {
  Vec3 centre;
  Vec2 radii;
  float squareness = 2;
};
// Level sections with radii (x, z), stacked along Y.
Mesh LoftY(const std::vector<Section>& sections, int sides = 10, const Skinning& skinning = {});
// Upright sections with radii (x, y), lined up along Z.
Mesh LoftZ(const std::vector<Section>& sections, int sides = 10, const Skinning& skinning = {});

}  // namespace forge

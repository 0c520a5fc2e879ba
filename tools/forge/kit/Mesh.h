#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/Skeleton.h"

namespace forge {

// Up to four bones, the heaviest first.
struct Weights {
  Weights(Bone bone = Bone::Hips) : bones{bone} {}

  std::array<Bone, 4> bones;
  Vec4 shares{1, 0, 0, 0};
};
Weights Blend(const Weights& from, const Weights& to, float t);

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;      // (0, 0) is the top left of a texture
  Color color;  // sRGB; alpha is 1 minus the glow
  Weights weights;
};

struct Bounds {
  Vec3 min{1e30F};
  Vec3 max{-1e30F};

  void Include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
  Vec3 Centre() const { return (min + max) * 0.5F; }
  Vec3 Extent() const { return max - min; }
};

// Triangles whose cross(b - a, c - a) points outwards. The verbs change the mesh and return it, so they chain:
//   cart += Cylinder(0.3F, 0.1F).Turn({0, 0, 90}).Move({0.6F, 0.3F, 0}).Paint(kRubber).Mirror();
struct Mesh {
  using Rule = std::function<Color(const Vertex&)>;

  Mesh& operator+=(const Mesh& other);
  // A flat convex face.
  Mesh& AddFace(const std::vector<Vec3>& corners, Color color = kWhite);

  Mesh& Transform(const Mat4& matrix);
  Mesh& Move(Vec3 offset);
  Mesh& Turn(Vec3 eulerDegrees, Vec3 pivot = kZero);
  Mesh& Rotate(Quat rotation, Vec3 pivot = kZero);
  Mesh& Scale(Vec3 factors);
  Mesh& Scale(float factor) { return Scale(Vec3(factor)); }
  // Moves each vertex; the normals follow.
  Mesh& Warp(const std::function<Vec3(Vec3)>& move);
  // Shifts vertices by up to `amount` in lumps about `size` wide: rocks, foliage, dents.
  Mesh& Roughen(float amount, float size);
  // Goes to the other side of x = 0, bones included.
  Mesh& FlipX();
  // Adds that reflection to itself.
  Mesh& Mirror();
  Mesh& TurnInsideOut();
  Mesh& TwoSided();
  // Keeps the triangles whose middle passes the test.
  Mesh& Keep(const std::function<bool(const Vertex& middle)>& test);
  // Splits triangles until no edge is longer, so that paint and occlusion have vertices to live on.
  Mesh& Subdivide(float longestEdge);

  Mesh& Faceted() { return Smooth(0); }
  // Edges that bend by more than the angle stay sharp.
  Mesh& Smooth(float creaseDegrees = 180);
  // Joins vertices that are alike in everything.
  Mesh& Weld();

  Mesh& Paint(Color color);
  // Vertex by vertex, so colours run into each other.
  Mesh& Paint(const Rule& rule);
  // Triangle by triangle, from its middle, so colours have crisp borders.
  Mesh& PaintFaces(const Rule& rule);
  // Shades the paint from `bottom` at the lowest point to `top` at the highest.
  Mesh& Gradient(float bottom, float top = 1);
  Mesh& Glow(float glow = 1);
  Mesh& MapUv(const std::function<Vec2(const Vertex&)>& rule);
  Mesh& Bind(Weights weights);
  Mesh& Bind(const std::function<Weights(Vec3)>& rule);

  int TriangleCount() const { return int(indices.size() / 3); }
  Bounds Measure() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

inline Mesh operator+(Mesh a, const Mesh& b) { return std::move(a += b); }
Vertex Blend(const Vertex& from, const Vertex& to, float t);

// A stand-in of about so many triangles for the distance, with smooth normals and averaged colours.
Mesh Simplified(const Mesh& mesh, int triangles);

}  // namespace forge
